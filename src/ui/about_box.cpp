// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/program_info.h"
#include "ui/fit_text.h"
#include "ui/help.h"
#include "ui/program_icon.h"
#include "ui/twips.h"
#include "ui/widget_factory.h"

namespace qv::ui {
namespace {

constexpr const char* ReleaseDate = "October 29, 2013";
constexpr const char* LegalNotice = "Copyright \u00a9 2013 the Quorvel project";

// Each line ends with CR LF.
constexpr const char* Description =
    "Quorvel loads ASCII coordinate files containing at\r\n"
    "least three common points in two coordinate systems\r\n"
    "and applies a computed transformation to all others.\r\n"
    "\r\n"
    "Quorvel supports Korvid 80-Column, Geopak \r\n"
    "Delimited, Comma Delimited, Geopak Print Points & \r\n"
    "Cogo Input, and SDMS Points File formats .\r\n";

// The constructor walks this list in step with its three object names and a fixed count of 3, so a
// further line needs a change in all three places.
constexpr const char* SupportLines[] = {
    "The Quorvel project",
    "Questions and problems: the Quorvel issue tracker",
    "Source and releases: the Quorvel repository",
};

QLabel* AddLabel(QWidget* box, const char* name, const QString& text, int left, int top, int width, int height) {
    auto* label = new QLabel(text, box);
    label->setObjectName(name);
    PlaceTwips(label, left, top, width, height);
    return label;
}

// A label as wide as its text, at a designed place.
void AddSizedLabel(QWidget* box, const char* name, const QString& text, int left, int top) {
    // The width of 0 is a placeholder that the resize below replaces; the height of 195 twips
    // stays.
    QLabel* label = AddLabel(box, name, text, left, top, 0, 195);
    label->resize(label->sizeHint().width(), label->height());
}

void AddIcon(QWidget* box, const char* name, int top) {
    auto* picture = new QLabel(box);
    picture->setObjectName(name);
    picture->setPixmap(ProgramIcon().pixmap(32, 32));
    picture->setAlignment(Qt::AlignCenter);
    // At 96 dpi a pixel is 15 twips, so 480 twips make 32 pixels, the size asked of the pixmap.
    PlaceTwips(picture, 240, top, 480, 480);
}

}  // namespace

QString VersionLine() {
    return QString("Version %1    %2").arg(ProgramVersion, ReleaseDate);
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    MakeFixedDialog(this, "frmQvlAbout", QString("About ") + ProgramName, 5205, 5160);
    SetHelpContext(this, HelpContext::AboutBox);
    const QColor grey(192, 192, 192);
    QPalette shades = palette();
    shades.setColor(QPalette::Window, grey);
    // Base is the background of the text box, which would otherwise stand out from the grey
    // dialog.
    shades.setColor(QPalette::Base, grey);
    shades.setColor(QPalette::WindowText, Qt::black);
    shades.setColor(QPalette::Text, Qt::black);
    setPalette(shades);
    setAutoFillBackground(true);

    AddIcon(this, "picIcon", 240);
    AddIcon(this, "Image1", 840);

    QLabel* title = AddLabel(this, "lblTitle", ProgramName, 1080, 330, 3885, 360);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(13.5);
    titleFont.setBold(true);
    title->setFont(titleFont);
    AddLabel(this, "lblVersion", VersionLine(), 1080, 880, 3885, 195);
    AddLabel(this, "lblCopyright", LegalNotice, 1080, 1120, 3855, 255);

    auto* description = new QPlainTextEdit(Description, this);
    description->setObjectName("Text1");
    description->setReadOnly(true);
    // The line breaks written in Description are the ones shown; with wrapping and both scroll
    // bars off, the text has to fit the box.
    description->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Keeps the text box out of the tab order and stops a click from giving it the keyboard focus.
    description->setFocusPolicy(Qt::NoFocus);
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceTwips(description, 1080, 1440, 3735, 1455);
    ShrinkToWidth(description);

    AddSizedLabel(this, "lblSupport", "User Support Information: ", 1080, 3000);
    const char* const supportNames[] = {"Label1", "Label2", "Label3"};
    // The rows are 240 twips apart, with their tops at 3240, 3480 and 3720.
    for (int i = 0; i < 3; ++i) AddSizedLabel(this, supportNames[i], SupportLines[i], 1080, 3240 + 240 * i);

    // An etched rule: a white line over a grey one.
    for (int k = 0; k < 2; ++k) {
        auto* line = new QFrame(this);
        line->setObjectName(QString("Line1_%1").arg(k));
        // The frame has no border style, so its filled background is all that shows of the line.
        line->setAutoFillBackground(true);
        line->setBackgroundRole(k == 0 ? QPalette::Light : QPalette::Dark);
        // k is added after the conversion to pixels, so the second line lies exactly one pixel
        // below the first at whatever scale Px uses. The width runs from 120 to 5055 twips.
        line->setGeometry(Px(120), Px(4075) + k, Px(5055) - Px(120), 1);
    }

    QLabel* disclaimer =
        AddLabel(this, "lblDisclaimer",
                 "Warning: ...The user releases the Korvid from all liability resulting from inaccuracies in this "
                 "application.",
                 240, 4320, 3255, 705);
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Works on a copy of the label's palette, so the red stays with this label and the others keep
    // their black.
    QPalette red = disclaimer->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    disclaimer->setPalette(red);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setToolTip("Click OK to return to Dravel");
    ok->setDefault(true);
    PlaceTwips(ok, 3720, 4440, 1260, 345);
    // Enter presses OK; Esc closes the box as well.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace qv::ui
