#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line_reader.h"

namespace qv {
namespace {

TEST(LineReader, GivesLinesWithoutTheirEndsAndCountsThemAlike) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    } const cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\r\nb\n", {"a", "b"}},
        {"a\r\n\r\nlast", {"a", "", "last"}},
        {"a\rb\r", {"a\rb\r"}},  // a CR without LF ends no line and is kept
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
    };
    for (const auto& c : cases) {
        LineReader reader(c.bytes);
        std::vector<std::string> lines;
        for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines) << c.bytes;
        EXPECT_EQ(CountLines(c.bytes), c.lines.size()) << c.bytes;
    }
}

}  // namespace
}  // namespace qv
