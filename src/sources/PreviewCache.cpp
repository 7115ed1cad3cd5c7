/*
 * Makes previews and thumbnails on a thread pool and keeps previews within a byte budget. A
 * request for a preview returns the stored bitmap, or null after queueing a task that stores the
 * result and then signals it. Entries are keyed by source address, with a weak pointer to tell a
 * living source from a dead one, and a list ordered by last use decides what is evicted.
 * Thumbnails are made one at a time, behind the previews. The mutex guards this bookkeeping but is
 * not held while pictures are made; the private helpers that touch the queues and entries rely on
 * their caller holding it.
 */
#include "sources/PreviewCache.h"

#include "sources/ItemSources.h"

#include <QCoreApplication>
#include <QThread>

#include <limits>

namespace cartolo {

namespace {

std::int64_t bytesOf(const BitmapPtr &bitmap)
{
    // Widened before multiplying, so a large bitmap cannot overflow int.
    return bitmap ? std::int64_t(bitmap->stride()) * bitmap->height() : 0;
}

// Below every preview, whose priorities count up from 1.
constexpr int kThumbnailPriority = std::numeric_limits<int>::min();
// Views ask for what they show, a screenful; older asks beyond this are
// dropped, to be asked again when shown again.
constexpr std::size_t kMaxShownThumbnails = 256;

} // namespace

PreviewCache &PreviewCache::shared()
{
    // The language runs this initialiser once even when several threads arrive together.
    // moveToThread has to be called from the thread the object lives in, which here is the one
    // that creates it.
    static PreviewCache *cache = [] {
        static PreviewCache instance;
        // Signals reach views through the GUI thread's event loop, whichever
        // thread asked first.
        if (QCoreApplication *app = QCoreApplication::instance(); app && instance.thread() != app->thread())
            instance.moveToThread(app->thread());
        return &instance;
    }();
    return *cache;
}

PreviewCache::PreviewCache(std::int64_t budgetBytes, QObject *parent)
    : QObject(parent)
    , m_budget(budgetBytes)
{
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

PreviewCache::~PreviewCache()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true; // a thumbnail being made queues no next one
    }
    // Drops tasks not yet started, then waits for the running ones, which use `this`. The flag has
    // to be set first, or a running thumbnail could queue another after the clear.
    m_pool.clear();
    m_pool.waitForDone();
}

// Counts as a use: a hit moves to the front of m_uses. The caller holds m_mutex.
BitmapPtr PreviewCache::lookup(const ItemSource &source)
{
    const auto it = m_entries.find(&source);
    if (it == m_entries.end())
        return nullptr;
    Entry &entry = it->second;
    if (entry.owner.expired()) { // a dead source's address, now another's
        if (entry.bitmap) {
            m_used -= bytesOf(entry.bitmap);
            m_uses.erase(entry.use);
        }
        m_entries.erase(it);
        return nullptr;
    }
    if (entry.bitmap) {
        // splice moves the node without invalidating `entry.use`.
        m_uses.splice(m_uses.begin(), m_uses, entry.use);
        return entry.bitmap;
    }
    // An evicted bitmap that someone still holds is taken back without making it again, and counts
    // towards the budget once more. Being at the front, it is not what makeRoom drops.
    if (BitmapPtr alive = entry.evicted.lock()) {
        entry.bitmap = alive;
        m_uses.push_front(&source);
        entry.use = m_uses.begin();
        m_used += bytesOf(alive);
        makeRoom();
        return alive;
    }
    return nullptr;
}

// True when nothing is left to make: either `bitmap` is set, or an earlier attempt failed and is
// not repeated.
bool PreviewCache::settled(const ItemSource &source, BitmapPtr &bitmap)
{
    if ((bitmap = lookup(source)))
        return true;
    // Looked up afresh because lookup may have erased the entry.
    const auto it = m_entries.find(&source);
    return it != m_entries.end() && it->second.failed;
}

BitmapPtr PreviewCache::preview(const ItemSourcePtr &source)
{
    if (!source)
        return nullptr;
    {
        std::lock_guard lock(m_mutex);
        if (BitmapPtr bitmap; settled(*source, bitmap))
            return bitmap;
        // One task per source: a second request while the first is pending queues nothing.
        const auto [pending, added] = m_pending.try_emplace(source.get(), source);
        if (!added) {
            if (!pending->second.expired())
                return nullptr; // on its way
            // The pending mark belonged to a dead source at the same address, so this one takes it
            // over and gets its own task.
            pending->second = source;
        }
    }
    const ItemSource *key = source.get();
    // The pool runs higher priorities first, so the latest request goes ahead: the third, at 3,
    // before those at 1 and 2 still waiting. The task holds the source weakly and does not keep it
    // alive.
    m_pool.start([this, weak = std::weak_ptr<const ItemSource>(source), key] { run(weak, key); }, ++m_order);
    return nullptr;
}

void PreviewCache::run(const std::weak_ptr<const ItemSource> &weak, const ItemSource *key)
{
    const ItemSourcePtr source = weak.lock();
    if (!source) { // gone while waiting: nobody needs it any more
        std::lock_guard lock(m_mutex);
        const auto it = m_pending.find(key);
        // A mark that has not expired belongs to a new source at this address, whose own task will
        // clear it.
        if (it != m_pending.end() && it->second.expired())
            m_pending.erase(it);
        return;
    }
    const BitmapPtr bitmap = ItemSources::makePreview(*source);
    store(source, bitmap);
    // Sent after store, so a view that asks again on the signal finds the result. `key` serves
    // only as an identity; the source may be gone by then.
    QMetaObject::invokeMethod(this, [this, key] { Q_EMIT previewReady(key); }, Qt::QueuedConnection);
}

BitmapPtr PreviewCache::previewNow(const ItemSourcePtr &source)
{
    if (!source)
        return nullptr;
    {
        std::lock_guard lock(m_mutex);
        if (BitmapPtr bitmap; settled(*source, bitmap))
            return bitmap;
    }
    const BitmapPtr bitmap = ItemSources::makePreview(*source);
    store(source, bitmap);
    return bitmap;
}

void PreviewCache::store(const ItemSourcePtr &source, const BitmapPtr &bitmap)
{
    std::lock_guard lock(m_mutex);
    // Cleared under the same lock that records the result, so preview() cannot see the source as
    // neither pending nor settled and queue it twice.
    m_pending.erase(source.get());
    // This may be the entry of a dead source that had this address; every field is overwritten
    // below.
    Entry &entry = m_entries[source.get()];
    if (entry.bitmap) { // made twice at once (previewNow beside a worker): keep one
        m_used -= bytesOf(entry.bitmap);
        m_uses.erase(entry.use);
    }
    entry.owner = source;
    entry.bitmap = bitmap;
    entry.evicted.reset();
    entry.failed = !bitmap;
    if (bitmap) {
        m_uses.push_front(source.get());
        entry.use = m_uses.begin();
        m_used += bytesOf(bitmap);
    }
    // Entries of sources that died hold memory nobody can ask for again.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        if (it->second.bitmap) {
            m_used -= bytesOf(it->second.bitmap);
            m_uses.erase(it->second.use);
        }
        it = m_entries.erase(it);
    }
    makeRoom();
}

// Relies on an address being in m_uses exactly while its entry holds a bitmap. With a budget of
// 100 and sizes 60, 50 and 40 from newest to oldest, it drops 40, then 50, and stops at 60.
void PreviewCache::makeRoom()
{
    // The most recent preview stays even alone over the budget: it was asked for.
    while (m_used > m_budget && m_uses.size() > 1) {
        Entry &entry = m_entries.at(m_uses.back());
        m_used -= bytesOf(entry.bitmap);
        // Noted before the reset, while there is still a bitmap to point at.
        entry.evicted = entry.bitmap;
        entry.bitmap.reset();
        m_uses.pop_back();
    }
}

// Only looks: unlike lookup, it neither changes the order of use nor takes an evicted bitmap back
// into the budget.
BitmapPtr PreviewCache::cached(const ItemSource &source) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(&source);
    if (it == m_entries.end() || it->second.owner.expired())
        return nullptr;
    return it->second.bitmap ? it->second.bitmap : it->second.evicted.lock();
}

void PreviewCache::setBudget(std::int64_t bytes)
{
    std::lock_guard lock(m_mutex);
    m_budget = bytes;
    makeRoom();
}

std::int64_t PreviewCache::budget() const
{
    std::lock_guard lock(m_mutex);
    return m_budget;
}

std::int64_t PreviewCache::usedBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_used;
}

BitmapPtr PreviewCache::thumbnail(const ItemSourcePtr &source)
{
    if (!source || !source->awaitsThumbnail())
        return source ? source->currentThumbnail() : nullptr;
    std::lock_guard lock(m_mutex);
    // The key set keeps a source from being queued twice; asking again leaves it at its place. New
    // ones go to the front, so the latest shown is made first.
    if (m_shownKeys.insert(source.get()).second) {
        m_shownThumbnails.push_front({source.get(), source});
        if (m_shownThumbnails.size() > kMaxShownThumbnails) {
            // The key goes with its queue item, otherwise a later request for this source would be
            // ignored.
            m_shownKeys.erase(m_shownThumbnails.back().key);
            m_shownThumbnails.pop_back();
        }
    }
    startThumbnail();
    return nullptr;
}

void PreviewCache::queueThumbnails(const std::vector<ItemSourcePtr> &sources)
{
    std::lock_guard lock(m_mutex);
    for (const ItemSourcePtr &source : sources) {
        // Taken in the order given, and only once the shown queue is empty.
        if (source && source->awaitsThumbnail() && m_queuedKeys.insert(source.get()).second)
            m_queuedThumbnails.push_back({source.get(), source});
    }
    startThumbnail();
}

ItemSourcePtr PreviewCache::nextThumbnail()
{
    for (auto [queue, keys] : {std::pair{&m_shownThumbnails, &m_shownKeys}, {&m_queuedThumbnails, &m_queuedKeys}}) {
        while (!queue->empty()) {
            const QueuedThumbnail next = queue->front();
            queue->pop_front();
            keys->erase(next.key);
            // Gone, or made already through the other queue.
            if (ItemSourcePtr source = next.source.lock(); source && source->awaitsThumbnail())
                return source;
        }
    }
    return nullptr;
}

void PreviewCache::startThumbnail()
{
    // At most one thumbnail task exists at a time, so the other threads stay free for previews.
    if (m_thumbnailRunning || m_stopping || (m_shownThumbnails.empty() && m_queuedThumbnails.empty()))
        return;
    m_thumbnailRunning = true;
    m_pool.start([this] { makeThumbnail(); }, kThumbnailPriority);
}

void PreviewCache::makeThumbnail()
{
    ItemSourcePtr source;
    {
        std::lock_guard lock(m_mutex);
        source = nextThumbnail();
        if (!source) {
            m_thumbnailRunning = false;
            return;
        }
    }
    source->lateThumbnail->settle(ItemSources::makePageThumbnail(*source));
    const ItemSource *key = source.get();
    QMetaObject::invokeMethod(this, [this, key] { Q_EMIT thumbnailReady(key); }, Qt::QueuedConnection);
    // Released before locking, so that if this was the last reference the source is not destroyed
    // under the mutex.
    source.reset();
    // One per task: the next one queues behind the previews asked for meanwhile.
    std::lock_guard lock(m_mutex);
    // Cleared first, since startThumbnail does nothing while it is set.
    m_thumbnailRunning = false;
    startThumbnail();
}

// Covers the whole chain of thumbnails, as each task queues the next before it ends. Signals may
// still be waiting in the event loop on return.
void PreviewCache::waitForIdle() { m_pool.waitForDone(); }

} // namespace cartolo
