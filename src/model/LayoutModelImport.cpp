// Import: files, decoded sources and the clipboard into the layout.
#include "LayoutModel.h"

#include "sources/ItemSources.h"
#include "sources/LocalFiles.h"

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

QString LayoutModel::failureLine(const QString &path, LoadFailure failure)
{
    const QString name = files::displayFileName(path);
    const QString why = describeFailure(failure);
    return why.isEmpty() ? tr("Could not read “%1”.").arg(name) : tr("Could not read “%1”: %2.").arg(name, why);
}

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
        paths << files::pathFromUrl(url);

    struct Outcome {
        std::vector<ItemSourcePtr> sources;
        QStringList failures; // one line per file that gave nothing
    };
    // One job for all files, so the sources come back in file order and page
    // order; inside it the files decode on all cores. Not on Qt's global pool:
    // painting converts and scales images there and would wait for the decodes.
    auto load = [paths, loadFile = m_loadFile, pool = &m_decodePool] {
        const QList<ItemSources::Loaded> loaded =
            QtConcurrent::blockingMapped<QList<ItemSources::Loaded>>(pool, paths, loadFile);
        Outcome outcome;
        for (qsizetype i = 0; i < loaded.size(); ++i) {
            for (const ItemSourcePtr &source : loaded[i].sources) {
                if (source)
                    outcome.sources.push_back(source);
            }
            if (loaded[i].sources.empty())
                outcome.failures << failureLine(paths[i], loaded[i].failure);
        }
        return outcome;
    };
    runLoading(std::move(load), [this, dropPoint](const Outcome &outcome) {
        if (outcome.sources.empty()) {
            // Each file's reason too (a password, a damaged file), as a mixed import gives.
            QStringList lines{tr("No readable image or PDF among the chosen files.")};
            showNotice((lines + outcome.failures).join(QLatin1Char('\n')));
        } else {
            add(outcome.sources, dropPoint);
            // After add, so that no notice of added sheets hides it.
            if (!outcome.failures.isEmpty())
                showNotice(outcome.failures.join(QLatin1Char('\n')));
        }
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
