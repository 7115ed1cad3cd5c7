/*
 * Shows the state of the updater as a one-line bar and turns its button into an install. Each
 * phaseChanged signal leads to sync(), which rebuilds the text and tooltip from the manifest and
 * sets the bar's visibility. A click leads to restart(), which installs at once when the layout is
 * empty and otherwise opens a question whose confirm button installs. Both paths share
 * m_confirmation, a guarded pointer to the open question, so sync() can close it when the update
 * is no longer ready.
 */
#include "views/update/UpdateBanner.h"

#include "model/LayoutModel.h"
#include "updater/Updater.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace cartolo {

namespace {

// Text from the server never carries control characters or markup into the UI.
QString printable(const QString &text, bool keepLineBreaks)
{
    QString out;
    out.reserve(text.size());
    // Each control or format character becomes one space, so words on either side stay apart:
    // "1.2\n3" turns into "1.2 3" unless line breaks are kept. Tabs and bidirectional overrides
    // are replaced too.
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') && keepLineBreaks)
            out += c;
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            out += QLatin1Char(' ');
        else
            out += c;
    }
    return out;
}

// One line, cut at the end with an ellipsis when too long.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;
    void setFullText(const QString &text)
    {
        // The uncut text is kept because the label's own text may be the shortened one; every
        // resize cuts afresh from this copy. Screen readers get the whole sentence.
        m_full = text;
        setAccessibleName(text);
        elide();
    }
    // With the usual minimum width, the text on show would keep the window from getting narrower.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        elide();
    }

private:
    void elide() { setText(fontMetrics().elidedText(m_full, Qt::ElideRight, std::max(0, width()))); }
    QString m_full;
};

} // namespace

UpdateBanner::UpdateBanner(Updater &updater, const LayoutModel &model, QWidget *parent)
    : QWidget(parent), m_updater(updater), m_model(model)
{
    setAccessibleName(tr("Software Update"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    auto *bar = new QWidget(this);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Window);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(10);
    m_icon = new QLabel(bar);
    const QIcon icon = QIcon::fromTheme(QStringLiteral("software-update-available"),
                                        style()->standardIcon(QStyle::SP_ArrowDown));
    m_icon->setPixmap(icon.pixmap(16, 16));
    m_icon->setAccessibleName(tr("Update ready"));
    auto *label = new ElidedLabel(bar);
    // The default format guesses, and would render text that looks like HTML.
    label->setTextFormat(Qt::PlainText);
    // Ignored drops the text's width from the layout; the label takes what the icon and button
    // leave.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_label = label;
    m_restart = new QPushButton(tr("Restart Now"), bar);
    m_restart->setAccessibleName(tr("Restart Now"));
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_label, 1, Qt::AlignVCenter);
    row->addWidget(m_restart, 0, Qt::AlignVCenter);
    column->addWidget(bar);

    connect(m_restart, &QPushButton::clicked, this, &UpdateBanner::restart);
    connect(&m_updater, &Updater::phaseChanged, this, &UpdateBanner::sync);
    // The signal reports only later changes; the updater may be ready already.
    sync();
}

QString UpdateBanner::text() const
{
    return m_fullText;
}

void UpdateBanner::sync()
{
    const Updater::Phase &phase = m_updater.phase();
    // The manifest is optional, and the branch below dereferences it.
    const bool ready = phase.kind == Updater::Phase::ready && phase.manifest;
    if (ready) {
        const QString version = printable(QString::fromStdString(phase.manifest->version), false);
        m_fullText = tr("Cartolo %1 is ready and will install when you quit.").arg(version);
        // The cast holds because the constructor stores an ElidedLabel in m_label.
        static_cast<ElidedLabel *>(m_label)->setFullText(m_fullText);
        const QString notes = phase.manifest->notes ? printable(QString::fromStdString(*phase.manifest->notes), true)
                                                    : QString();
        // Qt renders a tooltip that looks like HTML as HTML: hand it over escaped.
        m_label->setToolTip(notes.isEmpty() ? QString() : Qt::convertFromPlainText(notes, Qt::WhiteSpaceNormal));
    } else if (m_confirmation) {
        // The question offers an install that is no longer ready.
        m_confirmation->close();
    }
    setVisible(ready);
}

void UpdateBanner::restart()
{
    const auto &sheets = m_model.sheets();
    const bool holdsItems = std::any_of(sheets.begin(), sheets.end(), [](const Sheet &s) { return !s.items.empty(); });
    if (!holdsItems) {
        m_updater.installAndRestart();
        return;
    }
    // A second click while the question is open must not stack another one.
    if (m_confirmation)
        return;
    m_confirmation = new QMessageBox(QMessageBox::Warning, tr("Restart Now"), tr("Restarting closes the current layout."),
                                     QMessageBox::Cancel, this);
    // Deletion on close also clears the guarded pointer, which lets a later click ask again.
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *confirm = m_confirmation->addButton(tr("Restart Now"), QMessageBox::DestructiveRole);
    connect(confirm, &QPushButton::clicked, this, [this] { m_updater.installAndRestart(); });
    // open() returns at once; the answer arrives through the button's signal.
    m_confirmation->open();
}

} // namespace cartolo
