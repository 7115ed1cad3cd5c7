#pragma once

#include "document/Bitmap.h"
#include "document/Geometry.h"
#include "sources/LoadFailure.h"

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

typedef struct _PopplerDocument PopplerDocument;
typedef struct _cairo cairo_t;

namespace cartolo {

// An open PDF document, shared by the page sources made from it and alive as
// long as the last of them. poppler documents are not safe to use from two
// threads at once, so every call takes the document's lock.
class PdfDocument {
public:
    // Output (print, export, print preview) leaves out what the page marks as
    // not for print, annotations above all; the screen shows what a viewer shows.
    enum class Rendering { screen, print };

    // Opens with the empty password. Null when the file cannot be read as a PDF
    // or needs a user password; `why` then says which.
    static std::shared_ptr<PdfDocument> open(const QString &path, LoadFailure *why = nullptr);

    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    int pageCount() const;
    // The page's crop box (clipped to its media box) as stored, unrotated;
    // an empty size for a page that cannot be read or whose stated crop box
    // is empty, [0 0 0 0] included (poppler gives the media box for that).
    Size cropBoxSize(int pageIndex) const;
    // 90 when the page is shown turned a quarter (its sides swapped), else 0.
    // poppler-glib does not tell 180 from 0, nor 270 from 90; nothing here
    // needs more, since drawing applies the page's own rotation.
    int rotation(int pageIndex) const;
    // The crop box as displayed: sides swapped for a quarter-turned page.
    Size displayedSize(int pageIndex) const;

    // The page upright in a new transparent bitmap of at most `maxPixelSize`
    // pixels on the longer side and at most 4 pixels per point; null on failure.
    BitmapPtr renderPreview(int pageIndex, Size naturalSize, int maxPixelSize,
                            Rendering rendering = Rendering::screen) const;
    // The size renderPreview gives, in whole pixels.
    static Size previewSize(Size naturalSize, int maxPixelSize);
    // The page stretched over a new bitmap of exactly `pixels`; null on failure.
    BitmapPtr render(int pageIndex, Size naturalSize, Size pixels, Rendering rendering = Rendering::screen) const;

    // Draws the page into `cr` in points with the crop box at the origin and
    // its rotation applied, clipped to the crop box, nothing painted behind it.
    // Vector output when `cr` targets a PDF surface.
    void drawPage(int pageIndex, cairo_t *cr, Rendering rendering) const;

    // The file it was opened from, absolute.
    const QString &path() const { return m_path; }

private:
    PdfDocument(PopplerDocument *document, QString path, std::vector<bool> emptyCropBoxes);
    static std::shared_ptr<PdfDocument> openDocument(const QString &path, LoadFailure &why);
    PopplerDocument *m_document;
    QString m_path;
    const std::vector<bool> m_emptyCropBoxes; // by page index; empty when unknown
    mutable std::mutex m_mutex;
};

} // namespace cartolo
