#pragma once

// Previews made when a view needs them, not at import: a few hundred 2000-px
// previews would take gigabytes. The cache holds them within a memory budget,
// the least recently used going first; a preview still held elsewhere (a view
// showing it) is found again without being made anew.
//
// It also makes the late thumbnails of PDF pages (ItemSource::lateThumbnail)
// on the same threads, below every preview and one at a time: those a view
// shows now first, then those queued for later. The queue holds no pixels,
// and a thumbnail, once made, lives in its source.

#include "document/ItemSource.h"

#include <QObject>
#include <QThreadPool>

#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace cartolo {

class PreviewCache : public QObject {
    Q_OBJECT
public:
    static constexpr std::int64_t kDefaultBudgetBytes = std::int64_t(512) << 20;

    // The application's cache, living on the GUI thread.
    static PreviewCache &shared();

    explicit PreviewCache(std::int64_t budgetBytes = kDefaultBudgetBytes, QObject *parent = nullptr);
    ~PreviewCache() override;

    // GUI thread. The cached preview; otherwise null, and the preview is made
    // on a worker thread, after which previewReady(source) is emitted. Until
    // then a view shows the source's thumbnail. A preview that cannot be made
    // stays null and is not tried again while the source lives.
    BitmapPtr preview(const ItemSourcePtr &source);

    // Any thread. The preview, made on the calling thread when it is not
    // cached (output, the command line, tests); null when it cannot be made.
    BitmapPtr previewNow(const ItemSourcePtr &source);

    // Any thread. The cached preview or null, never any work: the fallback of
    // output for a file that can no longer be decoded.
    BitmapPtr cached(const ItemSource &source) const;

    void setBudget(std::int64_t bytes);
    std::int64_t budget() const;
    std::int64_t usedBytes() const;

    // GUI thread. The source's thumbnail as far as it is made; while its late
    // thumbnail is not, null, and it is made before those only queued, the
    // latest asked for first; thumbnailReady(source) follows.
    BitmapPtr thumbnail(const ItemSourcePtr &source);
    // Queues the late thumbnails of `sources` still to come, in this order,
    // behind those already queued.
    void queueThumbnails(const std::vector<ItemSourcePtr> &sources);

    // Blocks until every scheduled preview and thumbnail is made (tests, benchmarks).
    void waitForIdle();

Q_SIGNALS:
    void previewReady(const cartolo::ItemSource *source);
    void thumbnailReady(const cartolo::ItemSource *source);

private:
    struct Entry {
        std::weak_ptr<const ItemSource> owner; // the key's address may be reused once it dies
        BitmapPtr bitmap;                      // null once evicted or when making it failed
        std::weak_ptr<const Bitmap> evicted;   // still alive while someone shows it
        bool failed = false;
        std::list<const ItemSource *>::iterator use; // in m_uses while `bitmap` is set
    };

    BitmapPtr lookup(const ItemSource &source); // with m_mutex held
    // With m_mutex held: true when nothing needs making, the cached preview
    // (or null after a failed attempt) in `bitmap`.
    bool settled(const ItemSource &source, BitmapPtr &bitmap);
    void store(const ItemSourcePtr &source, const BitmapPtr &bitmap);
    void makeRoom(); // with m_mutex held
    void run(const std::weak_ptr<const ItemSource> &source, const ItemSource *key);

    struct QueuedThumbnail {
        const ItemSource *key;
        std::weak_ptr<const ItemSource> source;
    };
    using ThumbnailQueue = std::deque<QueuedThumbnail>;
    // With m_mutex held: the next thumbnail still to make, taken off its queue.
    ItemSourcePtr nextThumbnail();
    void startThumbnail(); // with m_mutex held
    void makeThumbnail();

    mutable std::mutex m_mutex;
    std::unordered_map<const ItemSource *, Entry> m_entries;
    std::list<const ItemSource *> m_uses; // most recent first
    std::unordered_map<const ItemSource *, std::weak_ptr<const ItemSource>> m_pending;
    std::int64_t m_budget;
    std::int64_t m_used = 0;
    int m_order = 0; // later requests run first: the sheet shown now matters most
    ThumbnailQueue m_shownThumbnails;  // asked for by views, the latest first; kept short
    ThumbnailQueue m_queuedThumbnails; // in the order given
    std::unordered_set<const ItemSource *> m_shownKeys, m_queuedKeys;
    bool m_thumbnailRunning = false; // one at a time, so that a core stays for the previews
    bool m_stopping = false;
    QThreadPool m_pool;
};

} // namespace cartolo
