#pragma once

#include "printing/PrinterService.h"

#include <memory>

struct _http_s;

namespace cartolo {

// The printers of a CUPS server, read once on construction over one
// connection. The server is the one given (a host or a socket path), else the
// one CUPS_SERVER or client.conf names. A missing server is known at once; one
// that accepts but stays silent is given up after the second that CUPS always
// waits for a reply plus the timeout. Either way the object then knows no
// printers, so the print system never holds up the caller for long.
class CupsPrinters final : public PrinterDirectory {
public:
    explicit CupsPrinters(int timeoutMs = 500, const QString &server = {});
    ~CupsPrinters() override;
    CupsPrinters(const CupsPrinters &) = delete;
    CupsPrinters &operator=(const CupsPrinters &) = delete;

    // False when the server could not be reached or stopped answering.
    bool isConnected() const { return m_http && !m_silent; }
    // True when the server took the connection and then stopped answering.
    bool isSilent() const { return m_silent; }
    QStringList printerNames() const override { return m_names; }
    std::optional<QString> systemDefaultPrinter() const override { return m_default; }
    // From the queue's PPD, localized for the current locale: each page size
    // with its own name, the PageSize choice text and its imageable area.
    std::optional<std::vector<PrinterPaper>> papers(const QString &printer) const override;

    // The papers a PPD file describes; absent when it cannot be read.
    static std::optional<std::vector<PrinterPaper>> papersFromPpd(const QString &ppdPath);

private:
    struct HttpClose {
        void operator()(_http_s *http) const;
    };
    std::unique_ptr<_http_s, HttpClose> m_http;
    bool m_silent = false;
    QStringList m_names;
    std::optional<QString> m_default;
};

} // namespace cartolo
