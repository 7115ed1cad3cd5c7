#pragma once

#include "printing/PdfExport.h"

#include <QScrollArea>

namespace cartolo {

// The pages of a print job as the printer gets them, side by side, drawn on a
// worker thread and shown as they arrive.
class PrintPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit PrintPreview(const OutputJob &job, QWidget *parent = nullptr);
    ~PrintPreview() override;

    int pageCount() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace cartolo
