/*
 * Shows the file, save and print dialogs without blocking. Each choosing method builds a heap
 * dialog that deletes itself on close, connects its confirming signal to the caller's callback
 * with the dialog as context, and calls open(), so the callback runs later from the event loop and
 * is released with the dialog. The print path goes further: the dialog writes the user's choices
 * into a QPrinter, and printOptions turns that printer into the model's own options before the
 * callback sees them.
 */
#include "WindowDialogs.h"

#include "FileTypes.h"
#include "PrintPreview.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace cartolo {

namespace {

// Tests and sessions without a desktop portal get Qt's own dialog; a desktop
// may still supply its native one through the platform theme.
QFileDialog *makeFileDialog(QWidget *window, const QString &title)
{
    // As the window's child, the dialog also goes when the window is destroyed before it closes.
    auto *dialog = new QFileDialog(window, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Window modality needs a parent to block; m_window turns null once its widget is gone, and
    // then the whole application is blocked instead.
    dialog->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    return dialog;
}

} // namespace

void WindowDialogs::chooseFiles(const OpenFilesRequest &request, std::function<void(const QList<QUrl> &)> done)
{
    QFileDialog *dialog = makeFileDialog(m_window, request.message);
    dialog->setObjectName(QStringLiteral("openDialog"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLabelText(QFileDialog::Accept, request.confirmLabel);
    // The request asks for any picture and PDF; the filters name exactly the
    // types the loader reads, since "image/*" is no type a filter accepts.
    dialog->setNameFilters(FileTypes::openDialogNameFilters());
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QObject::connect(dialog, &QFileDialog::urlsSelected, dialog,
                     [done = std::move(done)](const QList<QUrl> &urls) { done(urls); });
    dialog->open();
}

void WindowDialogs::chooseSavePath(const QString &proposedName, std::function<void(const QString &)> done)
{
    QFileDialog *dialog = makeFileDialog(m_window, QObject::tr("Export PDF"));
    dialog->setObjectName(QStringLiteral("saveDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setMimeTypeFilters({QStringLiteral("application/pdf")});
    // A name typed without a suffix gets one: "sheets" comes back as "sheets.pdf".
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog->selectFile(proposedName);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [done = std::move(done)](const QString &path) { done(path); });
    dialog->open();
}

void WindowDialogs::choosePrintOptions(const PrintRequest &request, std::function<void(const PrintOptions &)> done)
{
    // Shared because this method returns while the dialog is still open and holds a bare pointer
    // to the printer; the copy captured by the accepted handler keeps it alive until then.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    if (request.setup.printerName)
        printer->setPrinterName(*request.setup.printerName);
    printer->setDocName(request.job.title);
    const int pages = int(request.job.pages.size());
    // Zero to zero is Qt's way to say that no range is set, and printOptions relies on it by
    // testing fromPage() > 0.
    printer->setFromTo(0, 0);

    auto *dialog = new QPrintDialog(printer.get(), m_window);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(m_window ? Qt::WindowModal : Qt::ApplicationModal);
    // A job without pages still gets the valid range 1 to 1.
    dialog->setMinMax(1, std::max(pages, 1));
    // The job is rendered here and sent to CUPS: no file output, no selection.
    dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, request.showsPageRange);
    dialog->setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog->setOptionTabs({new PrintPreview(request.job, dialog)});
    QObject::connect(dialog, &QDialog::accepted, dialog, [printer, done = std::move(done)] {
        done(printOptions(*printer));
    });
    dialog->open();
}

// Unset fields mean that the user made no such choice. A range counts if page range was picked and
// it starts at 1 or later; an end before the start is raised to it, so 4 to 2 becomes 4 to 4.
PrintOptions WindowDialogs::printOptions(const QPrinter &printer)
{
    PrintOptions options;
    options.copies = std::max(1, printer.copyCount());
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
        options.pageRange = std::pair{printer.fromPage(), std::max(printer.fromPage(), printer.toPage())};
    if (!printer.printerName().isEmpty())
        options.printerName = printer.printerName();
    return options;
}

} // namespace cartolo
