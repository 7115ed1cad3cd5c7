#pragma once

#include <QWidget>

#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace cartolo {

class ElidedLabel;
class LayoutModel;
class NumberField;
class SegmentedPicker;
class StatusLine;

// The side panel: the sheet's paper and printer, the selected items, the
// automatic layout settings, and a Print button pinned at the bottom. It
// keeps no state of its own: every control shows the model and writes back
// through the model's setters and operations.
class InspectorView : public QWidget {
    Q_OBJECT

public:
    explicit InspectorView(LayoutModel &model, QWidget *parent = nullptr);
    ~InspectorView() override;

Q_SIGNALS:
    // A field was committed with Return; the window gives the keyboard back to the canvas.
    void fieldCommitted();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSheetSection();
    QWidget *buildSelectionSection();
    QWidget *buildLayoutSection();
    QWidget *buildPrintBar();
    QToolButton *commandButton(const QString &icon, const QString &accessibleName, const QString &help,
                               QWidget *parent);

    void refreshSheet();
    void refreshSelection();
    void refreshLayout();
    void applyPalette();

    LayoutModel &m_model;

    // Buttons whose icons are drawn in the palette's text colour.
    struct IconBinding {
        QAbstractButton *button;
        QString name; // a theme name, or one of the bundled icons
    };
    std::vector<IconBinding> m_icons;

    // Sheet
    QFormLayout *m_sheetForm = nullptr;
    QComboBox *m_paper = nullptr;
    SegmentedPicker *m_orientation = nullptr;
    QCheckBox *m_borderless = nullptr;
    QComboBox *m_printer = nullptr;
    SegmentedPicker *m_units = nullptr;
    StatusLine *m_paperStatus = nullptr;
    QLabel *m_printable = nullptr;

    // Selection
    QGroupBox *m_selection = nullptr;
    QFormLayout *m_selectionForm = nullptr;
    QWidget *m_details = nullptr;
    ElidedLabel *m_itemName = nullptr;
    QWidget *m_pixelRow = nullptr;
    QLabel *m_pixels = nullptr;
    QLabel *m_resolution = nullptr;
    QLabel *m_pdfDetails = nullptr;
    StatusLine *m_outside = nullptr;
    std::vector<NumberField *> m_itemFields;

    // Automatic Layout
    QFormLayout *m_layoutForm = nullptr;
    SegmentedPicker *m_startFrom = nullptr;
    NumberField *m_spacing = nullptr;
    QCheckBox *m_rotation = nullptr;
    QCheckBox *m_cropMarks = nullptr;
    QCheckBox *m_cropToCells = nullptr;
    QComboBox *m_itemsPerSheet = nullptr;
    SegmentedPicker *m_applyTo = nullptr;
    QPushButton *m_compact = nullptr;
    QPushButton *m_fill = nullptr;
    QLabel *m_explanation = nullptr;

    QWidget *m_printBar = nullptr;
    QPushButton *m_print = nullptr;
};

} // namespace cartolo
