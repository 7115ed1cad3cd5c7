#pragma once

// Pictures in other colour spaces than sRGB, made at test time from the ICC
// profiles Debian ships in libgs-common, and what they look like in sRGB as
// Little CMS (through libvips) converts them: the yardstick for output and
// views, which never serves as its own.

#include <QByteArray>
#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <string>

namespace cartolo::test {

// A profile of /usr/share/color/icc/ghostscript ("a98.icc", ...).
QString iccPath(const char *name);
QByteArray iccBytes(const char *name);

// One picture: 64 × 48 pixels in four flat quadrants (kQuadrantColours,
// left to right, top to bottom), their sRGB colours converted into `numbers`
// (null: left sRGB). What the file carries is `embedded`: a profile, or one
// of the special values below, or null for nothing.
struct ColourFixture {
    const char *file;     // its name; the extension picks the format
    const char *numbers;  // the profile its pixel values mean
    const char *embedded; // the profile it carries
    bool sixteenBits = false;
    bool alpha = false;
};
// The file name as a test name: letters, digits and underscores.
std::string testName(const ColourFixture &fixture);

inline constexpr const char *kDamagedProfile = "damaged";   // a98.icc with a broken tag table
inline constexpr const char *kGreyProfileOnRgb = "sgray.icc"; // a grey profile on an RGB picture

inline constexpr int kFixtureWidth = 64;
inline constexpr int kFixtureHeight = 48;
inline constexpr std::array<std::array<int, 3>, 4> kQuadrantColours{
    {{200, 40, 40}, {40, 170, 70}, {40, 60, 200}, {235, 200, 40}}};

// Writes the picture into `folder`; false when libvips fails.
bool writeColourFixture(const QString &folder, const ColourFixture &fixture);

// The middle of quadrant 0..3 of the picture at `path`, decoded by libvips
// and converted from the `numbers` profile to sRGB (taken as sRGB when null),
// relative colorimetric with black point compensation as PDF readers do.
std::optional<QColor> referenceColour(const QString &path, const char *numbers, int quadrant);

// The same of a picture's raw numbers, unconverted.
std::optional<QColor> rawColour(const QString &path, int quadrant);

// The largest difference of one channel.
int colourDistance(const QColor &a, const QColor &b);

} // namespace cartolo::test
