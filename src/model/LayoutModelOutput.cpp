// Printing and PDF export: what leaves the layout, and the dialogs around it.
#include "LayoutModel.h"

#include "LayoutModelTasks.h"

#include "printing/PrinterService.h"

namespace cartolo {

// Copies the sheets that hold items and takes them to a printer or a PDF file. Printing gets a
// setup, at once or from the printer thread, then shows the options dialog and submits the job;
// export asks for a path and then writes. The copied sheets travel through the dialogs, so edits
// made meanwhile do not reach the output, while sheet size, crop marks and title are read when the
// job is built. The dialog callbacks hold a QPointer and do nothing once the model is gone.
std::vector<Sheet> LayoutModel::pages() const
{
    std::vector<Sheet> result;
    for (const Sheet &sheet : m_sheets) {
        if (!sheet.items.empty())
            result.push_back(sheet);
    }
    return result;
}

QString LayoutModel::jobTitle() const
{
    // Only a single item on a single page lends the job its name; with more, no one source could
    // stand for the whole, and the paper's name is used.
    const std::vector<Sheet> nonEmpty = pages();
    if (nonEmpty.size() == 1 && nonEmpty.front().items.size() == 1) {
        const ItemSourcePtr &source = nonEmpty.front().items.front().source;
        if (source) {
            QString name = source->name;
            // "holiday.jpg" gives "holiday"; a leading dot is not an extension.
            if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot > 0)
                name.truncate(dot);
            return name;
        }
    }
    return tr("Cartolo %1").arg(m_settings.paper.shortName());
}

// Tells the user itself when there is nothing to output, so callers simply return on an empty
// result.
std::vector<Sheet> LayoutModel::pagesToOutput()
{
    std::vector<Sheet> result = pages();
    if (result.empty())
        showNotice(tr("The sheet is empty: add an image or a PDF first."));
    return result;
}

void LayoutModel::printLayout()
{
    std::vector<Sheet> toPrint = pagesToOutput();
    if (toPrint.empty() || !m_dialogs)
        return;
    // A fresh setup for this job only; the published one stays as it is.
    if (!m_printersInBackground) {
        choosePrintOptions(std::move(toPrint), m_makeSetup(m_settings));
        return;
    }
    // The window asks the print server on the printer thread, whose every
    // request is bounded; "Working…" shows meanwhile.
    using Answer = std::pair<PrintSetup, PrinterList>;
    // Raised before the request starts and lowered in the handler ahead of its early return, so
    // both outcomes balance it.
    setLoadingCount(m_loadingCount + 1);
    auto *watcher = new QFutureWatcher<Answer>(this);
    // Connected before setFuture, so that a request that ends quickly is not missed. With the
    // model as context, the handler does not run after the model is destroyed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, toPrint = std::move(toPrint)]() mutable {
        const Answer answer = watcher->result();
        // Deleted later, not at once, because the watcher is the sender of the signal being
        // handled.
        watcher->deleteLater();
        setLoadingCount(m_loadingCount - 1);
        if (answer.second.serverSilent) {
            showNotice(tr("The print server isn't answering: nothing was printed. Try again in a moment."));
            // No dialog follows on this path, so the end of printing is announced here.
            Q_EMIT printFinished();
            return;
        }
        choosePrintOptions(std::move(toPrint), answer.first);
    });
    // The job takes copies of the functions and settings, not the model, whose state may change on
    // the GUI thread meanwhile.
    watcher->setFuture(QtConcurrent::run(&m_printerPool, [makeSetup = m_makeSetup, listPrinters = m_listPrinters,
                                                          settings = m_settings] {
        return Answer(makeSetup(settings), listPrinters());
    }));
}

void LayoutModel::choosePrintOptions(std::vector<Sheet> toPrint, const PrintSetup &setup)
{
    // Checked again because the background answer arrives some time after the check in
    // printLayout.
    if (!m_dialogs)
        return;
    PrintRequest request;
    request.setup = setup;
    // Said before the dialog, while the user can still choose not to print.
    if (const auto notice = PrinterService::unlistedPaperNotice(request.setup, m_settings))
        showNotice(*notice);
    // Must be read before the next statement moves the sheets away and leaves the list empty.
    request.showsPageRange = toPrint.size() > 1;
    request.job = OutputJob{.pages = std::move(toPrint), .sheetSize = sheetSize(), .cropMarks = m_cropMarks, .title = jobTitle()};
    // The job and the setup are copied into the callback, since the request is local to this
    // method and the answer may come after it returns.
    m_dialogs->choosePrintOptions(request, [model = QPointer<LayoutModel>(this), job = request.job,
                                            setup = request.setup](const PrintOptions &options) {
        if (model)
            model->submitPrint(job, setup, options);
    });
}

void LayoutModel::submitPrint(const OutputJob &job, const PrintSetup &setup, const PrintOptions &options)
{
    // Another printer than the setup's has papers of its own: the job settings
    // are resolved again for it, with the same sheet settings.
    std::optional<SheetSettings> otherPrinter;
    // With a setup for printer A, choosing A or naming none keeps the setup's own settings;
    // choosing B gives a copy of the sheet settings with B's name.
    if (options.printerName && options.printerName != setup.printerName) {
        otherPrinter = m_settings;
        otherPrinter->printerName = options.printerName;
    }
    // Rendering full-resolution pages can take seconds: off the GUI thread, like PDF export.
    auto paperNotice = std::make_shared<std::optional<QString>>();
    runLoading([submit = m_submitPrint, makeSetup = m_makeSetup, job, settings = setup.printInfo, otherPrinter,
                options, paperNotice] {
                   if (!otherPrinter)
                       return submit(job, settings, options);
                   // Resolved inside the job, so that the GUI thread does not wait for it.
                   const PrintSetup otherSetup = makeSetup(*otherPrinter);
                   *paperNotice = PrinterService::unlistedPaperNotice(otherSetup, *otherPrinter);
                   return submit(job, otherSetup.printInfo, options);
               },
               [this, paperNotice](const std::optional<QString> &error) {
                   // An error outranks the paper notice, which would say little about a job that
                   // was not printed. The finish is announced either way.
                   if (error)
                       showNotice(tr("Couldn't print: %1").arg(*error));
                   else if (*paperNotice)
                       showNotice(**paperNotice);
                   Q_EMIT printFinished();
               });
}

void LayoutModel::exportPDF()
{
    const std::vector<Sheet> toExport = pagesToOutput();
    if (toExport.empty() || !m_dialogs)
        return;
    m_dialogs->chooseSavePath(jobTitle() + QStringLiteral(".pdf"),
                              [model = QPointer<LayoutModel>(this), toExport](const QString &path) {
                                  // An empty path means that no place was chosen, and nothing is
                                  // written.
                                  if (model && !path.isEmpty())
                                      model->writePDF(toExport, path);
                              });
}

void LayoutModel::writePDF(const std::vector<Sheet> &pages, const QString &path)
{
    OutputJob job{.pages = pages, .sheetSize = sheetSize(), .cropMarks = m_cropMarks, .title = jobTitle()};
    auto notices = std::make_shared<QStringList>();
    // The qualified name is needed: inside the class, writePDF alone would find this method and
    // not the free function. The raw pointer stays valid because the job itself holds a share of
    // the list.
    runLoading([job = std::move(job), path, notices] { return cartolo::writePDF(job, path, notices.get()); },
               [this, notices](const std::optional<QString> &error) {
                   // After a failure the collected notices are dropped and only the error is
                   // shown.
                   if (error)
                       showNotice(tr("Couldn't save the PDF: %1").arg(*error));
                   else
                       for (const QString &notice : std::as_const(*notices))
                           showNotice(notice);
                   Q_EMIT exportFinished(!error);
               });
}

} // namespace cartolo
