/*
 * Draws small four-colour pictures with libvips, saves them in a chosen colour space and file
 * format, and reads colours back out of picture files. writeColourFixture draws the quadrants,
 * converts their numbers, attaches a profile and saves, in that order; each conversion swaps the
 * picture held by an Image owner through apply. referenceColour and rawColour load a file and both
 * end in middleOf; they differ in whether the numbers are converted to sRGB or only scaled to
 * eight bits. Failures come back as false or an empty optional.
 */
#include "ColourFixtures.h"

#include <QFile>

#include <vips/vips.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <vector>

namespace cartolo::test {

namespace {

// A VipsImage is a GObject shared by reference counting, so its owner gives up a reference instead
// of deleting it. unique_ptr does not call this for null, so an empty Image is fine.
struct Unref {
    void operator()(VipsImage *image) const { g_object_unref(image); }
};
using Image = std::unique_ptr<VipsImage, Unref>;

// Replaces `image` with what `step` makes of it; false when it fails.
template<typename Step>
bool apply(Image &image, Step step)
{
    VipsImage *out = nullptr;
    // On failure `image` keeps what it had, and the error buffer is emptied so that its text does
    // not turn up in a later, unrelated message.
    if (step(image.get(), &out) != 0) {
        vips_error_clear();
        return false;
    }
    // Letting go of the input is fine even though libvips may compute the result only later: the
    // result holds its own reference to what it is made from.
    image.reset(out);
    return true;
}

Image quadrants(bool alpha)
{
    const int bands = alpha ? 4 : 3;
    std::vector<unsigned char> pixels(size_t(kFixtureWidth) * kFixtureHeight * bands);
    for (int y = 0; y < kFixtureHeight; ++y) {
        for (int x = 0; x < kFixtureWidth; ++x) {
            // The lower half adds 2 and the right half adds 1: x = 40, y = 10 gives 0 * 2 + 1 = 1,
            // the top right colour.
            const auto &c = kQuadrantColours[size_t((y >= kFixtureHeight / 2) * 2 + (x >= kFixtureWidth / 2))];
            unsigned char *p = &pixels[(size_t(y) * kFixtureWidth + x) * bands];
            p[0] = uchar(c[0]), p[1] = uchar(c[1]), p[2] = uchar(c[2]);
            if (alpha)
                p[3] = 255;
        }
    }
    // The pixels are copied because the vector ends with this function while the image lives on.
    Image image(vips_image_new_from_memory_copy(pixels.data(), pixels.size(), kFixtureWidth, kFixtureHeight, bands,
                                                VIPS_FORMAT_UCHAR));
    // Bare memory says nothing about colour, so the picture is marked sRGB for the conversions
    // that start from it. A null image goes back to the caller, who checks for it.
    if (image)
        image->Type = VIPS_INTERPRETATION_sRGB;
    return image;
}

bool save(VipsImage *image, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // An extension without a branch below leaves the status at -1 and so counts as a failure.
    int status = -1;
    if (path.endsWith(QLatin1String(".jpg")))
        status = vips_jpegsave(image, name.constData(), "Q", 92, nullptr);
    else if (path.endsWith(QLatin1String(".png")))
        status = vips_pngsave(image, name.constData(), nullptr);
    else if (path.endsWith(QLatin1String(".tif")))
        status = vips_tiffsave(image, name.constData(), nullptr);
    else if (path.endsWith(QLatin1String(".webp")))
        status = vips_webpsave(image, name.constData(), "Q", 92, nullptr);
    vips_error_clear();
    return status == 0;
}

std::optional<QColor> middleOf(VipsImage *image, int quadrant)
{
    // Quadrant 3 is column 1, row 1: x = 64 / 2 + 64 / 4 = 48 and y = 48 / 2 + 48 / 4 = 36. The
    // middle lies well away from the borders, where lossy formats mix neighbouring colours.
    const int x = (quadrant % 2) * kFixtureWidth / 2 + kFixtureWidth / 4;
    const int y = (quadrant / 2) * kFixtureHeight / 2 + kFixtureHeight / 4;
    double *values = nullptr;
    int count = 0;
    // libvips allocates `values`, so it is freed on both ways out; g_free accepts null.
    if (vips_getpoint(image, &values, &count, x, y, nullptr) != 0 || count < 1) {
        vips_error_clear();
        g_free(values);
        return std::nullopt;
    }
    // With one or two bands, band 0 serves as red, green and blue alike. Adding 0.5 before the cut
    // to int rounds to the nearest: 199.6 becomes 200.
    const auto band = [&](int b) { return int(values[count < 3 ? 0 : b] + 0.5); }; // grey as it looks
    const QColor colour(band(0), band(1), band(2));
    g_free(values);
    return colour;
}

} // namespace

std::string testName(const ColourFixture &fixture)
{
    std::string name = fixture.file;
    // "a-b.jpg" becomes "a_b_jpg". isalnum is undefined for negative values, hence the cast. Names
    // that differ only in punctuation end up the same.
    for (char &ch : name)
        ch = std::isalnum(uchar(ch)) ? ch : '_';
    return name;
}

QString iccPath(const char *name) { return QStringLiteral("/usr/share/color/icc/ghostscript/") + QLatin1String(name); }

QByteArray iccBytes(const char *name)
{
    QFile file(iccPath(name));
    // A profile that cannot be opened gives an empty array, which writeColourFixture refuses by
    // its size.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeColourFixture(const QString &folder, const ColourFixture &fixture)
{
    if (VIPS_INIT("cartolo-tests") != 0)
        return false;
    Image image = quadrants(fixture.alpha);
    if (!image)
        return false;
    if (fixture.numbers) {
        const QByteArray target = QFile::encodeName(iccPath(fixture.numbers));
        // The depth is that of the converted numbers, so a 16-bit fixture gets its extra precision
        // in the conversion itself.
        const int depth = fixture.sixteenBits ? 16 : 8;
        if (!apply(image, [&](VipsImage *in, VipsImage **out) {
                return vips_icc_transform(in, out, target.constData(), "input_profile", "srgb", "intent",
                                          VIPS_INTENT_RELATIVE, "depth", depth, nullptr);
            }))
            return false;
    } else if (fixture.sixteenBits) {
        if (!apply(image, [](VipsImage *in, VipsImage **out) {
                return vips_colourspace(in, out, VIPS_INTERPRETATION_RGB16, nullptr);
            }))
            return false;
    }
    // A copy whose metadata may change.
    if (!apply(image, [](VipsImage *in, VipsImage **out) { return vips_copy(in, out, nullptr); }))
        return false;
    // The ICC conversion attaches its output profile to the result. It is taken off so that the
    // file carries what `embedded` names, or nothing, whatever its numbers mean.
    vips_image_remove(image.get(), VIPS_META_ICC_NAME);
    const bool damaged = fixture.embedded && std::strcmp(fixture.embedded, kDamagedProfile) == 0;
    // The damaged profile is no file of its own: a98.icc is embedded intact and spoilt after
    // saving.
    const QByteArray embedded = fixture.embedded ? iccBytes(damaged ? "a98.icc" : fixture.embedded) : QByteArray();
    // An ICC profile starts with a 128-byte header and a 4-byte tag count, so anything shorter is
    // absent or unusable. The damage below relies on those 132 bytes too.
    if (fixture.embedded && embedded.size() < 132)
        return false;
    if (!embedded.isEmpty())
        vips_image_set_blob_copy(image.get(), VIPS_META_ICC_NAME, embedded.constData(), size_t(embedded.size()));
    const QString path = folder + QLatin1Char('/') + QLatin1String(fixture.file);
    if (!save(image.get(), path))
        return false;
    if (!damaged)
        return true;
    // libvips will not write a broken profile: it is broken in the file,
    // where it is stored whole (JPEG).
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    // This finds the profile only where the file holds it uncompressed and in one piece; otherwise
    // the fixture fails.
    const qsizetype at = bytes.indexOf(embedded);
    if (at < 0)
        return false;
    // Offset 128 is the tag count, right after the header. Overwriting it in place leaves the
    // length of the file as it was.
    std::memset(bytes.data() + at + 128, 0xFF, 4); // four thousand million tags
    // Reading left the position at the end, so writing has to go back to the start first.
    return file.seek(0) && file.write(bytes) == bytes.size();
}

std::optional<QColor> referenceColour(const QString &path, const char *numbers, int quadrant)
{
    Image image(vips_image_new_from_file(QFile::encodeName(path).constData(), nullptr));
    if (!image) {
        vips_error_clear();
        return std::nullopt;
    }
    if (numbers) {
        const QByteArray source = QFile::encodeName(iccPath(numbers));
        // With "embedded" off, the numbers are read by the given profile even if the file carries
        // another, which is what a fixture with a misleading profile needs.
        if (!apply(image, [&](VipsImage *in, VipsImage **out) {
                return vips_icc_transform(in, out, "srgb", "input_profile", source.constData(), "embedded", FALSE,
                                          "intent", VIPS_INTENT_RELATIVE, "black_point_compensation", TRUE,
                                          "depth", 8, nullptr);
            }))
            return std::nullopt;
    } else if (image->BandFmt != VIPS_FORMAT_UCHAR
               && !apply(image, [](VipsImage *in, VipsImage **out) {
                      // Reached only by pictures that are not 8-bit yet; the others are sampled as
                      // they are, and a profile they carry is not applied.
                      return vips_colourspace(in, out, VIPS_INTERPRETATION_sRGB, nullptr);
                  })) {
        return std::nullopt;
    }
    return middleOf(image.get(), quadrant);
}

std::optional<QColor> rawColour(const QString &path, int quadrant)
{
    Image image(vips_image_new_from_file(QFile::encodeName(path).constData(), nullptr));
    if (!image) {
        vips_error_clear();
        return std::nullopt;
    }
    if (image->BandFmt == VIPS_FORMAT_USHORT
        && !apply(image, [](VipsImage *in, VipsImage **out) {
               // 65535 / 257 = 255, so the full 16-bit range maps onto the 8-bit one: 51400
               // becomes 200.
               return vips_linear1(in, out, 1.0 / 257, 0.0, "uchar", TRUE, nullptr);
           }))
        return std::nullopt;
    return middleOf(image.get(), quadrant);
}

int colourDistance(const QColor &a, const QColor &b)
{
    // (200, 40, 40) and (198, 45, 40) are 5 apart. Alpha does not count.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace cartolo::test
