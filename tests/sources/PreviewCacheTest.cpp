#include "sources/ItemSources.h"
#include "sources/PreviewCache.h"

#include "SourceTestSupport.h"

#include <QSignalSpy>
#include <set>

#include <gtest/gtest.h>

namespace {

using namespace cartolo;
using namespace cartolo::test;

// A pasted picture wider than a preview, so that its preview is a bitmap of
// its own (2048 x 4, 32 KiB) that only the cache holds.
ItemSourcePtr wideSource()
{
    auto bitmap = Bitmap::create(4096, 8);
    return ItemSources::fromImage(BitmapPtr(std::move(bitmap)), QStringLiteral("wide"));
}

constexpr std::int64_t kPreviewBytes = 2048 * 4 * 4;

TEST(PreviewCache, BudgetDropsTheLeastRecentlyUsed)
{
    PreviewCache cache(kPreviewBytes * 5 / 2);
    const ItemSourcePtr a = wideSource(), b = wideSource(), c = wideSource();
    ASSERT_TRUE(cache.previewNow(a));
    ASSERT_TRUE(cache.previewNow(b));
    EXPECT_EQ(cache.usedBytes(), 2 * kPreviewBytes);
    ASSERT_TRUE(cache.preview(a)); // a is now more recent than b
    ASSERT_TRUE(cache.previewNow(c));
    EXPECT_LE(cache.usedBytes(), cache.budget());
    EXPECT_TRUE(cache.cached(*a));
    EXPECT_FALSE(cache.cached(*b));
    EXPECT_TRUE(cache.cached(*c));

    // Below one preview's size the newest stays: it was asked for.
    cache.setBudget(1);
    EXPECT_FALSE(cache.cached(*a));
    EXPECT_TRUE(cache.cached(*c));
    EXPECT_EQ(cache.usedBytes(), kPreviewBytes);
}

TEST(PreviewCache, APreviewStillShownIsFoundAgainAndDeadSourcesFreeTheirs)
{
    PreviewCache cache(kPreviewBytes);
    const ItemSourcePtr shown = wideSource();
    const ItemSourcePtr other = wideSource();
    const BitmapPtr held = cache.previewNow(shown); // a view keeps it
    ASSERT_TRUE(cache.previewNow(other));
    EXPECT_EQ(cache.usedBytes(), kPreviewBytes);
    EXPECT_EQ(cache.preview(shown), held); // not made anew: the same bitmap
    EXPECT_EQ(cache.usedBytes(), kPreviewBytes);

    cache.setBudget(kPreviewBytes * 10);
    ItemSourcePtr gone = wideSource();
    ASSERT_TRUE(cache.previewNow(gone));
    EXPECT_EQ(cache.usedBytes(), 2 * kPreviewBytes);
    gone.reset();
    ASSERT_TRUE(cache.previewNow(other));
    EXPECT_EQ(cache.usedBytes(), 2 * kPreviewBytes); // shown's and other's; gone's went with it
}

TEST(PreviewCache, PreviewArrivesFromAWorkerThread)
{
    PreviewCache cache;
    QSignalSpy ready(&cache, &PreviewCache::previewReady);
    const auto pages = ItemSources::loadPDF(fixture("report.pdf"));
    const ItemSourcePtr photo = ItemSources::loadImage(fixture("photo-orientation6-300dpi.jpg"));
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_TRUE(photo);

    // Nothing is made on the asking thread: the first answers are empty.
    for (const ItemSourcePtr &source : {pages[0], pages[2], photo})
        EXPECT_FALSE(cache.preview(source));
    EXPECT_FALSE(cache.preview(photo)); // asked twice, made once
    while (ready.size() < 3)
        ASSERT_TRUE(ready.wait(20000));
    EXPECT_FALSE(ready.wait(200));
    std::set<const ItemSource *> arrived;
    for (const QList<QVariant> &signal : ready)
        arrived.insert(signal.at(0).value<const ItemSource *>());
    EXPECT_EQ(arrived, (std::set<const ItemSource *>{pages[0].get(), pages[2].get(), photo.get()}));

    for (const ItemSourcePtr &source : {pages[0], pages[2], photo}) {
        const BitmapPtr preview = cache.preview(source);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->width(), int(source->previewSize.width));
        EXPECT_EQ(preview->height(), int(source->previewSize.height));
    }
    EXPECT_FALSE(cache.cached(*pages[1]));
}

TEST(PreviewCache, LateThumbnailsOnScreenComeBeforeThoseQueued)
{
    PreviewCache cache;
    QSignalSpy ready(&cache, &PreviewCache::thumbnailReady);
    const auto pages = ItemSources::loadPDF(fixture("report.pdf"), {.pdfThumbnailsLater = true});
    ASSERT_EQ(pages.size(), 3u);
    const ItemSourcePtr photo = ItemSources::loadImage(fixture("photo-orientation6-300dpi.jpg"),
                                                       {.pdfThumbnailsLater = true});
    ASSERT_TRUE(photo && photo->thumbnail); // pictures have theirs at once
    EXPECT_FALSE(photo->lateThumbnail);
    EXPECT_EQ(cache.thumbnail(photo), photo->thumbnail);

    // One is made at a time: the first queued may be under way already, the
    // one a view shows comes next at the latest.
    cache.queueThumbnails(pages);
    EXPECT_FALSE(cache.thumbnail(pages[2]));
    while (ready.size() < 3)
        ASSERT_TRUE(ready.wait(20000));
    EXPECT_FALSE(ready.wait(200));
    const auto arrived = [&](int i) { return ready.at(i).at(0).value<const ItemSource *>(); };
    EXPECT_TRUE(arrived(0) == pages[2].get() || arrived(1) == pages[2].get());
    EXPECT_EQ(arrived(2), pages[1].get());
    for (const ItemSourcePtr &page : pages) {
        const BitmapPtr thumbnail = cache.thumbnail(page);
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(thumbnail->width(), int(ItemSources::thumbnailSize(*page).width));
        EXPECT_EQ(thumbnail->height(), int(ItemSources::thumbnailSize(*page).height));
    }
}

TEST(PreviewCache, AFailedPreviewIsNotRetried)
{
    PreviewCache cache;
    auto broken = std::make_shared<ItemSource>();
    broken->content = ItemSource::Image{QStringLiteral("/nonexistent/photo.jpg"), nullptr};
    broken->naturalSize = broken->previewSize = {300, 200};
    const ItemSourcePtr source = broken;
    QSignalSpy ready(&cache, &PreviewCache::previewReady);
    EXPECT_FALSE(cache.preview(source));
    ASSERT_TRUE(ready.wait(20000));
    EXPECT_FALSE(cache.preview(source));
    EXPECT_FALSE(ready.wait(200));
    EXPECT_EQ(cache.usedBytes(), 0);
}

} // namespace
