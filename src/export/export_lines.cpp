#include "export/export_lines.h"

#include "core/huge_pages.h"
#include "core/text.h"
#include "report/number_format.h"
#include "report/report_fields.h"

namespace qv {

void AppendInListOrder(const PointTexts& texts, std::string& out) {
    const std::string_view text = texts.Text;
    const int count = static_cast<int>(texts.Next.size()) - 1;
    // Room for a closing line too, so that it does not move the whole text.
    constexpr std::size_t slack = 4096;
    if (out.capacity() < out.size() + text.size() + slack) {
        out.reserve(out.size() + text.size() + slack);
        AdviseHugePages(out.data() + out.size(), out.capacity() - out.size());
    }
    // The count guard keeps a damaged chain from looping forever.
    for (int i = texts.Next[0], steps = 0; i > 0 && i <= count && steps < count; i = texts.Next[i], ++steps)
        out.append(text.substr(texts.Start[i], texts.Start[i + 1] - texts.Start[i]));
}

void AppendLine(std::string& out, std::string_view line) {
    out.append(line).append(CrLf);
}

std::string CoordinateText(double value, int decimals) {
    return FormatCoordinate(value, decimals, true);
}

std::string ElevationText(double value, int decimals) {
    return std::string(TrimBlanks(FormatCoordinate(value, decimals, true)));
}

}  // namespace qv
