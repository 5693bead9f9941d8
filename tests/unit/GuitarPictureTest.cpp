#include "StringSelector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace corvale {
namespace {

struct Rect {
    double x, y, w, h;
};

// The value of attribute `name` in the element that starts at `from`.
double attribute(const std::string& svg, std::size_t from, const std::string& name)
{
    const std::size_t end = svg.find('>', from);
    const std::size_t at = svg.find(" " + name + "=\"", from);
    if (at == std::string::npos || at > end)
        return -1.0;
    return std::stod(svg.substr(at + name.size() + 3));
}

// The pegs as the SVG source draws them: <rect id="pegN" x=.. y=.. width=.. height=..>.
std::map<int, Rect> pegsIn(const std::string& svg)
{
    std::map<int, Rect> pegs;
    for (int n = 1; n <= 9; ++n) {
        const std::size_t at = svg.find("<rect id=\"peg" + std::to_string(n) + "\"");
        if (at == std::string::npos)
            continue;
        pegs[n] = {attribute(svg, at, "x"), attribute(svg, at, "y"), attribute(svg, at, "width"),
                   attribute(svg, at, "height")};
    }
    return pegs;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every arrow position of the string table puts the arrow's tip on its string's peg: the tip is
// the middle of the arrow's bottom edge (down arrow) or top edge (up arrow), and the picture is
// stretched from 863 x 362 pixels to the 10905 x 4815 twips of its control at 240, 3840.
TEST(GuitarPicture, EachArrowTipLandsOnItsPeg)
{
    const auto pegs = pegsIn(readFile(CORVALE_PICTURES_DIR "/guitar.svg"));
    ASSERT_EQ(pegs.size(), 6u);
    const double scaleX = 863.0 / 10905.0;
    const double scaleY = 362.0 / 4815.0;
    for (std::size_t i = 0; i < kGuitarStrings.size(); ++i) {
        const GuitarString& s = kGuitarStrings[i];
        const double tipX = s.leftTwips + 735.0 / 2.0;
        const double tipY = s.arrow == Arrow::Down ? s.topTwips + 870.0 : s.topTwips;
        const double x = (tipX - 240.0) * scaleX;
        const double y = (tipY - 3840.0) * scaleY;
        const Rect& peg = pegs.at(static_cast<int>(i) + 1);
        EXPECT_GE(x, peg.x) << "string " << i + 1;
        EXPECT_LE(x, peg.x + peg.w) << "string " << i + 1;
        EXPECT_GE(y, peg.y) << "string " << i + 1;
        EXPECT_LE(y, peg.y + peg.h) << "string " << i + 1;
    }
}

TEST(GuitarPicture, HasTheDesignedPixelSize)
{
    const std::string svg = readFile(CORVALE_PICTURES_DIR "/guitar.svg");
    EXPECT_NE(svg.find(R"(width="863" height="362")"), std::string::npos);
    for (const char* arrow : {"/up_arrow.svg", "/down_arrow.svg"})
        EXPECT_NE(readFile(std::string(CORVALE_PICTURES_DIR) + arrow).find(R"(width="49" height="58")"),
                  std::string::npos);
    EXPECT_NE(readFile(CORVALE_PICTURES_DIR "/icon.svg").find(R"(width="32" height="32")"), std::string::npos);
}

} // namespace
} // namespace corvale
