#include "CupsPrinters.h"

#include <QByteArray>
#include <QFile>

// The PPD calls are the only ones that keep each paper's own name, margins
// and display text (the media API merges and renames papers), so their
// deprecation is accepted here and nowhere else.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/cups.h>
#include <cups/ppd.h>

#include <sys/socket.h>

#include <array>

namespace cartolo {

namespace {

// Gives up on a request once the server has been silent for the timeout, and
// remembers that it was.
int abandonSilentServer(http_t *, void *silent)
{
    *static_cast<bool *>(silent) = true;
    return 0;
}

} // namespace

void CupsPrinters::HttpClose::operator()(_http_s *http) const { httpClose(http); }

CupsPrinters::CupsPrinters(int timeoutMs, const QString &server)
{
    const QByteArray host = server.isEmpty() ? QByteArray(cupsServer()) : server.toLocal8Bit();
    http_t *http = httpConnect2(host.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr);
    if (!http)
        return;
    m_http.reset(http);
    httpSetTimeout(http, timeoutMs / 1000.0, abandonSilentServer, &m_silent);

    // cupsGetDests2 makes several requests and waits out each of them; one
    // small request first finds a hung server at the cost of one timeout.
    cupsGetDefault2(http);
    if (m_silent) {
        m_http.reset();
        return;
    }

    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    for (int i = 0; i < count; ++i) {
        const cups_dest_t &dest = dests[i];
        const QString name = QString::fromUtf8(dest.name);
        // Instances are option sets of a queue, not printers of their own.
        if (!m_names.contains(name))
            m_names.append(name);
        if (dest.is_default)
            m_default = name;
    }
    cupsFreeDests(count, dests);
}

CupsPrinters::~CupsPrinters() = default;

std::optional<std::vector<PrinterPaper>> CupsPrinters::papers(const QString &printer) const
{
    if (!m_http || m_silent || !m_names.contains(printer))
        return std::nullopt;
    std::array<char, 1024> path{};
    time_t modified = 0;
    const http_status_t status =
        cupsGetPPD3(m_http.get(), printer.toUtf8().constData(), &modified, path.data(), path.size());
    if (status != HTTP_STATUS_OK)
        return std::nullopt;
    auto result = papersFromPpd(QString::fromLocal8Bit(path.data()));
    QFile::remove(QString::fromLocal8Bit(path.data()));
    return result;
}

std::optional<std::vector<PrinterPaper>> CupsPrinters::papersFromPpd(const QString &ppdPath)
{
    ppd_file_t *ppd = ppdOpenFile(QFile::encodeName(ppdPath).constData());
    if (!ppd)
        return std::nullopt;
    ppdLocalize(ppd);
    ppd_option_t *pageSize = ppdFindOption(ppd, "PageSize");

    std::vector<PrinterPaper> papers;
    for (int i = 0; i < ppd->num_sizes; ++i) {
        const ppd_size_t &size = ppd->sizes[i];
        // The custom size entry has no size of its own.
        if (size.width <= 0 || size.length <= 0)
            continue;
        const ppd_choice_t *choice = pageSize ? ppdFindChoice(pageSize, size.name) : nullptr;
        papers.push_back({
            .ppdName = QString::fromUtf8(size.name),
            .localizedName = choice ? QString::fromUtf8(choice->text) : QString(),
            .size = {size.width, size.length},
            .marginTop = size.length - size.top,
            .marginLeft = size.left,
            .marginBottom = size.bottom,
            .marginRight = size.width - size.right,
            .landscapeClockwise = ppd->landscape < 0,
        });
    }
    ppdClose(ppd);
    return papers;
}

} // namespace cartolo
#pragma GCC diagnostic pop
