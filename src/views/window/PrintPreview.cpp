/*
 * Shows a labelled placeholder for each page at once, then fills them in from a background thread.
 * The constructor builds the labels and starts one task, which draws the pages in order and posts
 * each image to the GUI thread, where the label is set. The task holds its own copy of the job and
 * a share of State, so it can outlive the widget.
 */
#include "PrintPreview.h"

#include "document/Bitmap.h"
#include "printing/PrintJob.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace cartolo {

namespace {
constexpr int kPreviewPixels = 320;
}

// Shared with the worker, which stops when the preview is gone.
struct PrintPreview::State {
    std::atomic_bool cancelled{false};
};

PrintPreview::PrintPreview(const OutputJob &job, QWidget *parent)
    : QScrollArea(parent), m_state(std::make_shared<State>())
{
    setWindowTitle(tr("Preview"));
    setAccessibleName(tr("Preview of the printed pages"));
    setWidgetResizable(true);
    auto *pages = new QWidget(this);
    auto *layout = new QHBoxLayout(pages);
    layout->setSpacing(12);
    QList<QPointer<QLabel>> labels;
    for (size_t i = 0; i < job.pages.size(); ++i) {
        auto *label = new QLabel(tr("Page %1").arg(i + 1), pages);
        label->setObjectName(QStringLiteral("previewPage"));
        label->setAccessibleName(tr("Page %1").arg(i + 1));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumSize(kPreviewPixels / 2, kPreviewPixels / 2);
        label->setFrameShape(QFrame::StyledPanel);
        layout->addWidget(label);
        labels << label;
    }
    layout->addStretch();
    setWidget(pages);
    setMinimumHeight(kPreviewPixels + 40);

    // A pool of its own: Qt's global one serves painting, which must not wait.
    static QThreadPool pool;
    // One thread serves all previews, so a new one waits until the task before it ends.
    pool.setMaxThreadCount(1);
    (void)QtConcurrent::run(&pool, [job, labels, state = m_state] {
        for (int i = 0; i < int(job.pages.size()) && !state->cancelled; ++i) {
            const BitmapPtr bitmap = renderPreviewPage(job, i, kPreviewPixels);
            // A page that gives no bitmap keeps its "Page N" text.
            if (!bitmap)
                continue;
            // The deep copy gives the image its own pixels, independent of the bitmap released
            // after this round.
            const QImage image = Bitmap::toImage(bitmap).copy();
            // The label may go away meanwhile: checked on the GUI thread.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [label = labels[i], image] {
                if (label)
                    label->setPixmap(QPixmap::fromImage(image));
            });
        }
    });
}

// Does not wait: the flag is read between pages, so a page being drawn is finished and its image
// dropped, as its label is gone.
PrintPreview::~PrintPreview() { m_state->cancelled = true; }

int PrintPreview::pageCount() const { return widget()->findChildren<QLabel *>(QStringLiteral("previewPage")).size(); }

} // namespace cartolo
