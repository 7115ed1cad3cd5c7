#include "PdfImageWriter.h"

#include "sources/ColourProfiles.h"
#include "sources/ItemSources.h"
#include "sources/VipsSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>

#include <vips/vips.h>

#include <stdexcept>

namespace cartolo {

namespace {

constexpr qint64 kChunk = 1 << 16;

// Copies `length` bytes from `offset` of an open file, or the whole of a file
// opened anew, whenever qpdf asks (it may ask more than once).
class FileProvider : public QPDFObjectHandle::StreamDataProvider {
public:
    // A file named by path is opened only while its data is asked for, so many pictures do not
    // hold many files open; it must still be there when the PDF is written.
    FileProvider(QString path)
        : m_path(std::move(path))
    {
    }
    // Shares ownership of the spool's file, which thus lasts as long as a stream needs it. The
    // range is fixed here, so later pictures may be added behind it.
    FileProvider(std::shared_ptr<QFile> file, qint64 offset, qint64 length)
        : m_file(std::move(file))
        , m_offset(offset)
        , m_length(length)
    {
    }

    void provideStreamData(QPDFObjGen const &, Pipeline *pipeline) override
    {
        QFile own(m_path);
        QFile *file = m_file ? m_file.get() : &own;
        if (!m_file && !own.open(QIODevice::ReadOnly))
            throw std::runtime_error(QFile::encodeName(m_path + QStringLiteral(": ") + own.errorString()).toStdString());
        const qint64 length = m_file ? m_length : file->size();
        // The seek moves the shared file's position, and an Encoder writes at that position:
        // reading must not begin while pictures are still being added.
        if (!file->seek(m_offset))
            throw std::runtime_error(file->errorString().toStdString());
        std::vector<unsigned char> buffer(size_t(std::min(kChunk, std::max<qint64>(length, 1))));
        for (qint64 done = 0; done < length;) {
            const qint64 n = file->read(reinterpret_cast<char *>(buffer.data()), std::min<qint64>(kChunk, length - done));
            // An end of file before `length` bytes counts as an error too: a short stream would
            // make a broken picture.
            if (n <= 0)
                throw std::runtime_error(file->errorString().toStdString());
            pipeline->write(buffer.data(), size_t(n));
            done += n;
        }
        pipeline->finish();
    }

private:
    QString m_path;
    std::shared_ptr<QFile> m_file;
    qint64 m_offset = 0;
    qint64 m_length = 0;
};

// The data ends with the end-of-image marker, give or take some padding. A
// truncated file would come out broken instead of from what stands in, and
// data appended after the image (some cameras add a video) would bloat the
// output: both are decoded instead.
bool endsWithImage(QFile &file)
{
    const qint64 size = file.size();
    const qint64 tail = std::min<qint64>(size, 32);
    if (tail < 4 || !file.seek(size - tail))
        return false;
    const QByteArray bytes = file.read(tail);
    if (bytes.size() != tail)
        return false;
    const auto at = [&](qint64 i) { return uchar(bytes[qsizetype(i)]); };
    qint64 end = tail;
    // At most 16 bytes of padding are stepped over, and two always remain for the marker. With a
    // tail of 32 bytes ending in FF D9 0A 0A, end goes from 32 to 30, FF is found at 28 and D9 at
    // 29, and the file passes.
    while (end > 2 && tail - end < 16 && (at(end - 1) == 0 || at(end - 1) == '\n' || at(end - 1) == '\r' || at(end - 1) == ' '))
        --end;
    return end >= 2 && at(end - 2) == 0xFF && at(end - 1) == 0xD9;
}

// Maps a stored picture of `stored` pixels, EXIF orientation 1..8, onto its
// displayed form; other values leave it as stored.
cairo_matrix_t exifOrientation(int orientation, Size stored)
{
    // Both spaces have y running down from the upper left corner. Orientation 6 with 400 by 300
    // stored pixels gives x' = 300 - v and y' = u: the stored corner (0, 0) lands at (300, 0), the
    // upper right of a 300 by 400 picture.
    const double w = stored.width;
    const double h = stored.height;
    cairo_matrix_t m;
    // x' = xx·u + xy·v + x0, y' = yx·u + yy·v + y0 from stored (u, v) to displayed (x', y').
    switch (orientation) {
    case 2: cairo_matrix_init(&m, -1, 0, 0, 1, w, 0); break;   // mirrored
    case 3: cairo_matrix_init(&m, -1, 0, 0, -1, w, h); break;  // half turn
    case 4: cairo_matrix_init(&m, 1, 0, 0, -1, 0, h); break;   // flipped
    case 5: cairo_matrix_init(&m, 0, 1, 1, 0, 0, 0); break;    // transposed
    case 6: cairo_matrix_init(&m, 0, 1, -1, 0, h, 0); break;   // quarter turn clockwise
    case 7: cairo_matrix_init(&m, 0, -1, -1, 0, h, w); break;  // transversed
    case 8: cairo_matrix_init(&m, 0, -1, 1, 0, 0, w); break;   // quarter turn counter-clockwise
    default: cairo_matrix_init_identity(&m); break;
    }
    return m;
}

// Shared by JPEG data, Flate colour and masks alike, all of them 8 bits per component. The filter
// must name how the data is already encoded, since stream() passes it on unchanged.
QPDFObjectHandle imageDictionary(int width, int height, const QPDFObjectHandle &colourSpace, const char *filter)
{
    QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(width));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(height));
    dict.replaceKey("/ColorSpace", colourSpace);
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    dict.replaceKey("/Filter", QPDFObjectHandle::newName(filter));
    return dict;
}

const char *deviceSpace(int components)
{
    return components == 1 ? "/DeviceGray" : components == 4 ? "/DeviceCMYK" : "/DeviceRGB";
}

// Naming the filter along with the data tells qpdf that the bytes are encoded already. The keys of
// dict are then copied one by one, because the stream comes with a dictionary of its own.
QPDFObjectHandle stream(QPDF &pdf, QPDFObjectHandle dict, std::shared_ptr<QPDFObjectHandle::StreamDataProvider> data)
{
    QPDFObjectHandle result = QPDFObjectHandle::newStream(&pdf);
    result.replaceStreamData(std::move(data), dict.getKey("/Filter"), QPDFObjectHandle::newNull());
    for (const std::string &key : dict.getKeys())
        result.getDict().replaceKey(key, dict.getKey(key));
    return result;
}

} // namespace

DevicePipeline::DevicePipeline(QIODevice &device)
    : Pipeline("device", nullptr)
    , m_device(device)
{
}

void DevicePipeline::write(unsigned char const *data, size_t length)
{
    // Failure is reported by throwing, and a short write, as on a full disk, counts as one.
    // m_written thus counts only writes that went through whole.
    if (m_device.write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length))
        throw std::runtime_error(m_device.errorString().toStdString());
    m_written += qint64(length);
}

// Flate data of decoded pictures, one after the other in a temporary file.
class PdfImageWriter::Spool {
public:
    // The file is not created until open() is called, so a document without decoded pictures
    // leaves the temporary folder alone.
    Spool()
        : m_file(std::make_shared<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/cartolo-spool-XXXXXX")))
        , m_out(*m_file)
    {
    }
    bool open() { return m_file->isOpen() || m_file->open(); }
    qint64 end() const { return m_file->size(); }
    Pipeline &pipeline() { return m_out; }
    std::shared_ptr<QFile> file() const { return m_file; }
    // Also puts the write position at the new end, where the next picture starts.
    void truncate(qint64 size) { m_file->resize(size), m_file->seek(size); }

private:
    std::shared_ptr<QTemporaryFile> m_file;
    DevicePipeline m_out;
};

// One picture's rows into the spools: colour as grey or RGB, alpha apart, both Flate.
class PdfImageWriter::Encoder {
public:
    // Both spools must be open by now, as their present ends are noted as the start of this
    // picture. One Encoder at a time may use them, or the ranges would mix.
    Encoder(Spool &colour, Spool &alpha)
        : m_colour(colour)
        , m_alpha(alpha)
        , m_colourStart(colour.end())
        , m_alphaStart(alpha.end())
        , m_colourFlate("colour", &colour.pipeline(), Pl_Flate::a_deflate)
        , m_alphaFlate("alpha", &alpha.pipeline(), Pl_Flate::a_deflate)
    {
    }
    // Undoes what a failed picture left in the spools.
    ~Encoder()
    {
        // finish() sets m_done only after both compressors have ended, so a throw there is undone
        // here as well.
        if (!m_done) {
            m_colour.truncate(m_colourStart);
            m_alpha.truncate(m_alphaStart);
        }
    }

    // `bands` bytes per pixel, the same for every row: `colours` colour bands
    // (1 grey, 3 RGB, 4 CMYK), then alpha when there is one more, not premultiplied.
    void addRow(const unsigned char *pixels, int width, int bands, int colours)
    {
        m_colours = colours;
        if (bands == m_colours) {
            m_colourFlate.write(pixels, size_t(width) * size_t(bands));
            return;
        }
        m_colourRow.resize(size_t(width) * size_t(m_colours));
        m_a.resize(size_t(width));
        // With 4 bands and 3 colours, the pixel 10 20 30 128 adds 10 20 30 to the colour row and
        // 128 to the alpha row, and marks the picture translucent.
        for (int x = 0; x < width; ++x, pixels += bands) {
            for (int c = 0; c < m_colours; ++c)
                m_colourRow[size_t(x * m_colours + c)] = pixels[c];
            m_a[size_t(x)] = pixels[m_colours];
            m_translucent |= pixels[m_colours] != 255;
        }
        m_colourFlate.write(m_colourRow.data(), m_colourRow.size());
        m_alphaFlate.write(m_a.data(), m_a.size());
    }

    struct Ranges {
        qint64 colourStart, colourLength, alphaStart, alphaLength;
        bool translucent;
        int colours;
    };
    Ranges finish()
    {
        // The compressors must be finished before the sizes are taken, since they hold back data
        // until then.
        m_colourFlate.finish();
        m_alphaFlate.finish();
        m_done = true;
        return {m_colourStart, m_colour.end() - m_colourStart, m_alphaStart, m_alpha.end() - m_alphaStart,
                m_translucent, m_colours};
    }

private:
    Spool &m_colour;
    Spool &m_alpha;
    qint64 m_colourStart;
    qint64 m_alphaStart;
    Pl_Flate m_colourFlate;
    Pl_Flate m_alphaFlate;
    std::vector<unsigned char> m_colourRow, m_a;
    int m_colours = 3;
    bool m_translucent = false;
    bool m_done = false;
};

PdfImageWriter::PdfImageWriter(QPDF &pdf)
    : m_pdf(pdf)
    , m_colour(std::make_shared<Spool>())
    , m_alpha(std::make_shared<Spool>())
{
}

PdfImageWriter::~PdfImageWriter() = default;

const PdfImageWriter::Image *PdfImageWriter::image(const ItemSourcePtr &source)
{
    const auto *content = source ? std::get_if<ItemSource::Image>(&source->content) : nullptr;
    if (!content)
        return nullptr;
    auto it = m_images.find(source.get());
    if (it == m_images.end()) {
        std::optional<Image> made;
        if (content->embedded)
            made = bitmapImage(*content->embedded);
        if (!made && !content->embedded && content->path)
            made = passThrough(*content->path, source->profile);
        if (!made && !content->embedded && content->path)
            made = decoded(*content->path, source->profile);
        // Pictures that libvips does not read (BMP, ICO, TGA); else the best stand-in.
        if (!made) {
            if (const BitmapPtr full = ItemSources::makeFullImage(*source))
                made = bitmapImage(*full);
        }
        // The map is keyed by address; holding the source keeps that address from being given to
        // another picture. Failures are stored as well, as empty entries.
        m_keep.push_back(source);
        it = m_images.insert(source.get(), made);
    }
    return it->has_value() ? &**it : nullptr;
}

QPDFObjectHandle PdfImageWriter::colourSpace(const ColourProfilePtr &profile, int components)
{
    if (!profile || profile->components() != components)
        return QPDFObjectHandle::newName(deviceSpace(components));
    // Looked up by the profile's bytes, not by the object, so pictures with equal profiles share
    // one stream.
    auto it = m_profiles.constFind(profile->data);
    if (it == m_profiles.constEnd()) {
        QPDFObjectHandle data = QPDFObjectHandle::newStream(&m_pdf, profile->data.toStdString());
        data.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(components));
        data.getDict().replaceKey("/Alternate", QPDFObjectHandle::newName(deviceSpace(components)));
        QPDFObjectHandle space = QPDFObjectHandle::newArray({QPDFObjectHandle::newName("/ICCBased"), data});
        it = m_profiles.insert(profile->data, m_pdf.makeIndirectObject(space));
    }
    return *it;
}

std::optional<PdfImageWriter::Image> PdfImageWriter::passThrough(const QString &path, const ColourProfilePtr &profile)
{
    const std::optional<ItemSources::JpegInfo> info = ItemSources::jpegInfo(path);
    if (!info || (info->components != 1 && info->components != 3 && info->components != 4) || info->width <= 0
        || info->height <= 0)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !endsWithImage(file))
        return std::nullopt;

    QPDFObjectHandle dict =
        imageDictionary(info->width, info->height, colourSpace(profile, info->components), "/DCTDecode");
    // Adobe's applications store CMYK inverted and say so by their marker;
    // readers decode it as stored.
    if (info->invertedCmyk)
        dict.replaceKey("/Decode", QPDFObjectHandle::parse("[1 0 1 0 1 0 1 0]"));
    const Size stored{double(info->width), double(info->height)};
    // Orientations 5 to 8 swap the sides: 4000 by 3000 stored with orientation 6 is shown as 3000
    // by 4000.
    const bool turned = info->orientation >= 5 && info->orientation <= 8;
    return Image{stream(m_pdf, dict, std::make_shared<FileProvider>(path)), exifOrientation(info->orientation, stored),
                 stored, turned ? stored.transposed() : stored};
}

namespace {

struct SinkContext {
    std::function<void(const unsigned char *, int)> row;
    int width;
    // Tells a failed write into a spool from a picture that libvips could not read; only the first
    // sets m_error.
    bool failed = false;
};

// Called by C code, which an exception must not pass through: it is caught, noted in the context
// and turned into -1, which stops libvips. Rows are addressed one at a time because lines in a
// region may lie further apart than their width.
int encodeStrip(VipsRegion *region, VipsRect *area, void *context)
{
    auto *sink = static_cast<SinkContext *>(context);
    try {
        for (int y = area->top; y < area->top + area->height; ++y)
            sink->row(reinterpret_cast<const unsigned char *>(VIPS_REGION_ADDR(region, area->left, y)), area->width);
    } catch (const std::exception &) {
        sink->failed = true;
        return -1;
    }
    return 0;
}

// A grey picture (with alpha or not) as 8-bit grey, a third of the data of
// the same as RGB; any other as 8-bit sRGB.
vips::ImagePtr greyOrSrgb8(VipsImage *image)
{
    const VipsInterpretation interpretation = vips_image_guess_interpretation(image);
    const bool grey = (interpretation == VIPS_INTERPRETATION_B_W || interpretation == VIPS_INTERPRETATION_GREY16)
                      && (image->Bands == 1 || image->Bands == 2);
    if (!grey)
        return vips::toSrgb8(image);
    VipsImage *out = nullptr;
    if (image->BandFmt == VIPS_FORMAT_UCHAR) {
        // The ImagePtr below releases one reference; the caller keeps its own, so one is added
        // here.
        g_object_ref(image);
        out = image;
    } else if (vips_colourspace(image, &out, VIPS_INTERPRETATION_B_W, nullptr) != 0) {
        // Falling back to sRGB costs size, not the picture; the error left in libvips is cleared
        // so that it is not taken for a later one.
        vips::clearError();
        return vips::toSrgb8(image);
    }
    vips::ImagePtr result(out);
    if (result->BandFmt != VIPS_FORMAT_UCHAR) {
        VipsImage *cast = nullptr;
        if (vips_cast_uchar(result.get(), &cast, nullptr) != 0) {
            vips::clearError();
            return vips::toSrgb8(image);
        }
        result.reset(cast);
    }
    return result;
}

} // namespace

std::optional<PdfImageWriter::Image> PdfImageWriter::decoded(const QString &path, const ColourProfilePtr &profile)
{
    const vips::OpenedImage opened = vips::open(path);
    if (!opened.image)
        return std::nullopt;
    VipsImage *input = opened.image.get();
    const int orientation = vips::orientation(input);
    // A picture keeps the numbers of its own profile; CMYK keeps its ink
    // even without one, as no profile says how it would look in RGB.
    const bool tagged = profile && colour::fits(*profile, input);
    const bool cmyk = !tagged && vips_image_guess_interpretation(input) == VIPS_INTERPRETATION_CMYK
                      && (input->Bands == 4 || input->Bands == 5)
                      && (input->BandFmt == VIPS_FORMAT_UCHAR || input->BandFmt == VIPS_FORMAT_USHORT);
    // 16 bits are rounded to 8 within the picture's own space: what printers
    // take, at half the data, and as many as untagged pictures get.
    const vips::ImagePtr image = tagged || cmyk ? vips::ImagePtr(colour::eightBits(input)) : greyOrSrgb8(input);
    if (!image || !m_colour->open() || !m_alpha->open())
        return std::nullopt;
    const int bands = image->Bands;
    // A band beyond these is alpha: 2 bands with 1 colour is grey with alpha, 5 with 4 is CMYK
    // with alpha.
    const int colours = tagged ? profile->components() : cmyk ? 4 : bands <= 2 ? 1 : 3;
    Encoder encoder(*m_colour, *m_alpha);
    SinkContext sink{[&](const unsigned char *pixels, int width) { encoder.addRow(pixels, width, bands, colours); },
                     image->Xsize};
    // Rows arrive in order from libvips' sequential pipeline: the picture is
    // never whole in memory, however large.
    const int status = vips_sink_disc(image.get(), encodeStrip, &sink);
    vips::clearError();
    if (status != 0 || sink.failed) {
        if (sink.failed)
            m_error = QCoreApplication::translate("PdfExport", "The temporary folder is full or cannot be written.");
        return std::nullopt;
    }
    // The rows were stored unturned; the orientation goes into the matrix and the displayed size
    // alone.
    return finish(encoder, image->Xsize, image->Ysize, orientation, tagged ? profile : nullptr);
}

std::optional<PdfImageWriter::Image> PdfImageWriter::bitmapImage(const Bitmap &bitmap)
{
    if (!m_colour->open() || !m_alpha->open())
        return std::nullopt;
    const int width = bitmap.width();
    std::vector<unsigned char> row(size_t(width) * 4);
    Encoder encoder(*m_colour, *m_alpha);
    try {
        for (int y = 0; y < bitmap.height(); ++y) {
            // Rows are stride bytes apart, which may exceed width * 4; a pixel is one 32-bit
            // number with alpha on top, then red, green and blue.
            const auto *in = reinterpret_cast<const uint32_t *>(bitmap.data() + size_t(y) * bitmap.stride());
            for (int x = 0; x < width; ++x) {
                const uint32_t p = in[x];
                const uint32_t a = p >> 24;
                unsigned char *out = &row[size_t(x) * 4];
                // Premultiplied in the bitmap, straight in the PDF.
                const auto straight = [a](uint32_t c) { return a ? uchar(std::min<uint32_t>(255, (c * 255 + a / 2) / a)) : uchar(0); };
                // With a = 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. The cap at 255
                // catches colours above their alpha, and a fully transparent pixel becomes black
                // instead of a division by zero.
                out[0] = straight((p >> 16) & 0xFF);
                out[1] = straight((p >> 8) & 0xFF);
                out[2] = straight(p & 0xFF);
                out[3] = uchar(a);
            }
            // Alpha is sent even for an opaque bitmap; finish() drops it again if no pixel needed
            // it.
            encoder.addRow(row.data(), width, 4, 3);
        }
    } catch (const std::exception &) {
        m_error = QCoreApplication::translate("PdfExport", "The temporary folder is full or cannot be written.");
        return std::nullopt;
    }
    return finish(encoder, width, bitmap.height(), 1);
}

std::optional<PdfImageWriter::Image> PdfImageWriter::finish(Encoder &encoder, int width, int height, int orientation,
                                                            const ColourProfilePtr &profile)
{
    Encoder::Ranges ranges;
    try {
        ranges = encoder.finish();
    } catch (const std::exception &) {
        m_error = QCoreApplication::translate("PdfExport", "The temporary folder is full or cannot be written.");
        return std::nullopt;
    }
    QPDFObjectHandle dict = imageDictionary(width, height, colourSpace(profile, ranges.colours), "/FlateDecode");
    if (ranges.translucent) {
        const QPDFObjectHandle mask = stream(m_pdf,
                                             imageDictionary(width, height, QPDFObjectHandle::newName("/DeviceGray"),
                                                             "/FlateDecode"),
                                             std::make_shared<FileProvider>(m_alpha->file(), ranges.alphaStart,
                                                                            ranges.alphaLength));
        dict.replaceKey("/SMask", mask);
    } else {
        // This picture's alpha is the last thing in the spool, so cutting it off touches no other:
        // started at 1000 with 200 bytes added, the spool goes back to 1000.
        m_alpha->truncate(ranges.alphaStart); // an opaque picture needs no mask
    }
    const Size stored{double(width), double(height)};
    const bool turned = orientation >= 5 && orientation <= 8;
    return Image{stream(m_pdf, dict,
                        std::make_shared<FileProvider>(m_colour->file(), ranges.colourStart, ranges.colourLength)),
                 exifOrientation(orientation, stored), stored, turned ? stored.transposed() : stored};
}

} // namespace cartolo
