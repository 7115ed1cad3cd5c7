#pragma once

// Image XObjects for PDF output. A complete grey, RGB or CMYK JPEG file is
// passed through as one DCTDecode stream; any other picture is decoded once,
// streamed row by row into Flate data spooled on disk (alpha as a soft mask).
// qpdf reads the bytes from the files only while it writes the document, so
// memory does not grow with the number of pictures. A picture with its own
// ICC profile keeps its numbers and gets the profile as an ICCBased colour
// space, each distinct profile stored once; one without is DeviceRGB (sRGB
// as decoded), DeviceGray or DeviceCMYK.

#include "document/ItemSource.h"

#include <QHash>
#include <QTemporaryFile>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cairo.h>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class QPDF;

namespace cartolo {

// Bytes into an open device; a failed write throws, which ends qpdf's writing.
class DevicePipeline : public Pipeline {
public:
    explicit DevicePipeline(QIODevice &device);
    void write(unsigned char const *data, size_t length) override;
    void finish() override {}
    qint64 written() const { return m_written; }

private:
    QIODevice &m_device;
    qint64 m_written = 0;
};

class PdfImageWriter {
public:
    struct Image {
        QPDFObjectHandle xobject;
        // Maps the stored pixels (y down) onto (0, 0, displayed), upright.
        cairo_matrix_t orientation;
        Size stored;
        Size displayed;
    };

    explicit PdfImageWriter(QPDF &pdf);
    ~PdfImageWriter();
    PdfImageWriter(const PdfImageWriter &) = delete;
    PdfImageWriter &operator=(const PdfImageWriter &) = delete;

    // The picture of an image source, made once per writer; null when there
    // is none (file gone and no preview).
    const Image *image(const ItemSourcePtr &source);
    // A bitmap of its own, not shared: a PDF page drawn as pixels.
    std::optional<Image> bitmapImage(const Bitmap &bitmap);

    // Set when the spool could not be written (a full disk).
    const std::optional<QString> &error() const { return m_error; }

private:
    class Spool;
    class Encoder;
    std::optional<Image> passThrough(const QString &path, const ColourProfilePtr &profile);
    std::optional<Image> decoded(const QString &path, const ColourProfilePtr &profile);
    std::optional<Image> finish(Encoder &encoder, int width, int height, int orientation,
                                const ColourProfilePtr &profile = nullptr);
    // The colour space of `components` colour bands: the profile's when it
    // has as many, else the device space.
    QPDFObjectHandle colourSpace(const ColourProfilePtr &profile, int components);

    QPDF &m_pdf;
    std::shared_ptr<Spool> m_colour;
    std::shared_ptr<Spool> m_alpha;
    QHash<const ItemSource *, std::optional<Image>> m_images;
    QHash<QByteArray, QPDFObjectHandle> m_profiles; // by the profile's bytes
    std::vector<ItemSourcePtr> m_keep; // the keys stay valid while the writer lives
    std::optional<QString> m_error;
};

} // namespace cartolo
