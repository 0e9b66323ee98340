// Renders the main window in its three looks: after start-up, with files
// loaded, and in Computed mode after a Transform. The pictures are written
// as main_*.png into the folder QUORVEL_SHOTS names, when it is set.
#include <cstdlib>

#include <QPixmap>

#include "ui/main_window_fixture.h"

namespace qv {
namespace {

class Screenshots : public test::MainWindowTest {
protected:
    void Shoot(const char* name) const {
        QApplication::processEvents();
        const QPixmap shot = window->grab();
        EXPECT_EQ(shot.size(), window->size()) << name;
        if (const char* folder = std::getenv("QUORVEL_SHOTS"); folder != nullptr && *folder != '\0') {
            const QString file = QString::fromLocal8Bit(folder) + "/main_" + name + ".png";
            EXPECT_TRUE(shot.save(file)) << file.toStdString();
        }
    }
};

TEST_F(Screenshots, MainWindowAtStartUpWithFilesAndComputed) {
    Start();
    window->show();
    Activate();
    Shoot("startup");
    AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
    AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    Shoot("loaded");
    Compute(true);
    Shoot("computed");
}

}  // namespace
}  // namespace qv
