// Import: files, decoded sources and the clipboard into the layout.
#include "LayoutModel.h"

#include "sources/ItemSources.h"

#include "LayoutModelTasks.h"

#include <QtConcurrent/QtConcurrentMap>

#include <QImage>
#include <QMimeData>

namespace cartolo {

namespace {

constexpr double kFitTolerance = 0.5;

QList<QUrl> fileLocations(const QList<QUrl> &urls)
{
    QList<QUrl> files;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            files << url;
    }
    return files;
}

// Natural size when it fits, a quarter turn when that fits instead, otherwise
// scaled down, turned only when that is more than 1 % larger. Never enlarged.
PlacedItem sizedItem(const ItemSourcePtr &source, Size area, bool allowRotation)
{
    const Size natural = source->naturalSize;
    PlacedItem item = PlacedItem::make(source, {0, 0}, natural.width, 0);
    const double pw = area.width;
    const double ph = area.height;
    if (natural.width <= pw + kFitTolerance && natural.height <= ph + kFitTolerance)
        return item;
    if (allowRotation && natural.height <= pw + kFitTolerance && natural.width <= ph + kFitTolerance) {
        item.rotation = 1;
        return item;
    }
    const double w0 = natural.width * std::min(ph / natural.height, pw / natural.width);
    const double w1 = natural.width * std::min(ph / natural.width, pw / natural.height);
    if (allowRotation && w0 * 1.01 < w1) {
        item.width = w1;
        item.rotation = 1;
    } else {
        item.width = w0;
    }
    return item;
}

} // namespace

void LayoutModel::showOpenPanel()
{
    if (!m_dialogs)
        return;
    const OpenFilesRequest request{
        tr("Choose images or PDFs to place on the sheet"),
        tr("Add"),
        {QStringLiteral("image/*"), QStringLiteral("application/pdf")},
    };
    m_dialogs->chooseFiles(request, [model = QPointer<LayoutModel>(this)](const QList<QUrl> &chosen) {
        if (model)
            model->addFiles(chosen);
    });
}

void LayoutModel::addFiles(const QList<QUrl> &locations, std::optional<Point> dropPoint)
{
    const QList<QUrl> files = fileLocations(locations);
    if (files.isEmpty())
        return;
    QStringList paths;
    for (const QUrl &url : files)
        paths << url.toLocalFile();

    // One job for all files, so the sources come back in file order and page
    // order; inside it the files decode on all cores.
    auto load = [paths, loadFile = m_loadFile] {
        const QList<std::vector<ItemSourcePtr>> loaded =
            QtConcurrent::blockingMapped<QList<std::vector<ItemSourcePtr>>>(paths, loadFile);
        std::vector<ItemSourcePtr> sources;
        for (const std::vector<ItemSourcePtr> &fileSources : loaded) {
            for (const ItemSourcePtr &source : fileSources) {
                if (source)
                    sources.push_back(source);
            }
        }
        return sources;
    };
    runLoading(std::move(load), [this, dropPoint](const std::vector<ItemSourcePtr> &sources) {
        if (sources.empty())
            showNotice(tr("No readable image or PDF among the chosen files."));
        else
            add(sources, dropPoint);
        Q_EMIT importFinished();
    });
}

void LayoutModel::add(const std::vector<ItemSourcePtr> &sources, std::optional<Point> dropPoint)
{
    std::vector<PlacedItem> items;
    for (const ItemSourcePtr &source : sources) {
        if (source)
            items.push_back(sizedItem(source, m_setup.printableRect.size(), m_allowRotation));
    }
    if (items.empty())
        return;

    if (dropPoint && items.size() == 1) {
        PlacedItem item = items.front();
        item.center = *dropPoint;
        clampInside(item);
        perform(tr("Add Item"), [&item](std::vector<PlacedItem> &onSheet) { onSheet.push_back(item); });
        setSelection({item.id});
        return;
    }
    placeAcrossSheets(items, items.size() == 1 ? tr("Add Item") : tr("Add Items"));
}

bool LayoutModel::importFromPasteboard(const QMimeData &data, std::optional<Point> dropPoint)
{
    if (data.hasUrls()) {
        const QList<QUrl> files = fileLocations(data.urls());
        if (!files.isEmpty()) {
            addFiles(files, dropPoint);
            return true;
        }
    }

    QImage image;
    if (data.hasImage())
        image = qvariant_cast<QImage>(data.imageData());
    // Dragged or copied pictures may come only as encoded data (PNG, TIFF, ...).
    for (const QString &format : data.formats()) {
        if (!image.isNull())
            break;
        if (format.startsWith(QLatin1String("image/")))
            image = QImage::fromData(data.data(format));
    }
    if (image.isNull())
        return false;
    ItemSourcePtr source = ItemSources::fromImage(image, tr("Pasted Image"));
    if (!source)
        return false;
    add({source}, dropPoint);
    return true;
}

} // namespace cartolo
