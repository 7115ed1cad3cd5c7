#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QUndoStack>

#include <memory>

class QAction;
class QMenu;
class QSplitter;
class QToolBar;
class QVBoxLayout;

namespace cartolo {

class CanvasArea;
class LayoutModel;
class SheetCanvasView;
class WindowDialogs;

// The one window: the canvas with its overlays, the sheet strip (with two or
// more sheets), the update banner slot and the inspector column, under the
// menus and the toolbar. It owns the undo stack the model records into and
// the dialogs the model opens; everything it shows is read from the model.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(LayoutModel &model, QWidget *parent = nullptr);
    ~MainWindow() override;

    LayoutModel &model() const { return m_model; }
    QUndoStack *undoStack() { return &m_undoStack; }

    // "About Cartolo" first; others append their items after it.
    QMenu *helpMenu() const { return m_helpMenu; }
    // Puts `banner` below the strip, replacing (and deleting) an earlier one;
    // null empties the slot.
    void setUpdateBanner(QWidget *banner);
    QWidget *updateBanner() const { return m_banner; }

    bool isInspectorShown() const;
    void setInspectorShown(bool shown);

    // Brings the window to the front, e.g. when a second launch hands over files.
    void bringToFront();

public Q_SLOTS:
    // Paste into the sheet, as the canvas pastes.
    bool paste();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void buildContent();
    void refreshIcons();
    void updateActions();
    void updateTitle();
    void updateOverlays();
    void updateStrip();
    void restoreSettings();
    void saveSettings() const;

    LayoutModel &m_model;
    QUndoStack m_undoStack;
    std::unique_ptr<WindowDialogs> m_dialogs;

    QMenu *m_helpMenu = nullptr;
    QToolBar *m_toolBar = nullptr;
    QSplitter *m_splitter = nullptr;
    CanvasArea *m_canvasArea = nullptr;
    SheetCanvasView *m_canvas = nullptr;
    QWidget *m_stripSlot = nullptr;
    QWidget *m_bannerSlot = nullptr;
    QVBoxLayout *m_bannerLayout = nullptr;
    QPointer<QWidget> m_banner;
    QWidget *m_inspectorColumn = nullptr;

    struct Actions;
    std::unique_ptr<Actions> m_actions;
};

} // namespace cartolo
