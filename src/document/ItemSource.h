#pragma once

#include "document/Bitmap.h"
#include "document/Geometry.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace cartolo {

class PdfDocument; // an open PDF document, defined by the sources library

// The ICC profile a picture carries, checked when it was loaded: it opens,
// and its colour space is the picture's. Sources whose files carry the same
// bytes share one.
struct ColourProfile {
    enum class Space { grey, rgb, cmyk };
    QByteArray data; // the profile as the file holds it
    QString name;    // its description, such as "Adobe RGB (1998)"
    Space space = Space::rgb;

    int components() const { return space == Space::grey ? 1 : space == Space::rgb ? 3 : 4; }
};
using ColourProfilePtr = std::shared_ptr<const ColourProfile>;

// A thumbnail made after its source, on any thread, once: the first answer
// stays, a null one meaning that it could not be made.
class LateThumbnail {
public:
    BitmapPtr get() const
    {
        std::lock_guard lock(m_mutex);
        return m_bitmap;
    }
    bool isSettled() const
    {
        std::lock_guard lock(m_mutex);
        return m_settled;
    }
    void settle(BitmapPtr bitmap)
    {
        std::lock_guard lock(m_mutex);
        if (m_settled)
            return;
        m_bitmap = std::move(bitmap);
        m_settled = true;
    }

private:
    mutable std::mutex m_mutex;
    BitmapPtr m_bitmap;
    bool m_settled = false;
};

// The loaded content behind placed items: one image or one PDF page. Created
// complete by a loader, never changed (but for a late thumbnail arriving),
// shared by every item that shows it; output code caches full images per
// source object, so identity matters.
struct ItemSource {
    struct Image {
        std::optional<QString> path; // the image file, or
        BitmapPtr embedded;          // an image that lives only in memory (pasted)
    };
    struct PdfPage {
        std::shared_ptr<PdfDocument> document; // kept open while any of its pages lives
        int pageIndex = 0;                     // zero-based
    };
    using Content = std::variant<Image, PdfPage>;

    Content content;
    QString name;
    Size naturalSize;               // points, as displayed (orientation and page rotation applied)
    std::optional<Size> pixelSize;  // images only, as displayed
    std::optional<double> dpi;      // images only, along the displayed width
    // The preview (at most 2048 px, 2000 for PDF pages) is made when a view
    // shows the source, through PreviewCache: kept in every source, a few
    // hundred of them would take gigabytes.
    Size previewSize;               // pixels of that preview
    BitmapPtr thumbnail;            // the preview reduced to at most 200 px; null when rendering failed
    // Set instead of `thumbnail` for a PDF page whose thumbnail is made after
    // loading (a long document's first sheet is not kept waiting for the
    // others'): PreviewCache::thumbnail makes it for views.
    std::shared_ptr<LateThumbnail> lateThumbnail;
    // Pictures only: the profile their numbers mean, which output keeps and
    // views convert to sRGB from. Null when the file has none, or one that is
    // damaged or of another colour space: such pictures count as sRGB.
    ColourProfilePtr profile;

    bool isPdfPage() const { return std::holds_alternative<PdfPage>(content); }
    // The thumbnail as far as it is made: null while a late one is not (yet).
    BitmapPtr currentThumbnail() const { return thumbnail ? thumbnail : lateThumbnail ? lateThumbnail->get() : nullptr; }
    // A late thumbnail is still to come.
    bool awaitsThumbnail() const { return !thumbnail && lateThumbnail && !lateThumbnail->isSettled(); }
};

using ItemSourcePtr = std::shared_ptr<const ItemSource>;

} // namespace cartolo
