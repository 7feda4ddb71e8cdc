#pragma once

#include "beam_tracer.h"
#include "field_map.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QScrollBar;

class QLabel;

namespace Ui {
class TForm1;
}

namespace umlenkmagnet {

// What the window saves on request: the drawing area as PNG or the last tracks as CSV.
enum class SavedOutput { Picture, Tracks };

// The program's one window: the field map with the drawing area, the settings
// and button panels and the info panel. The controls are the settings; every
// handler that changes one ends with a click on "Start" made by the program.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    /// Builds the window from its stored layout; no handler runs and no track is drawn.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    /// Sets the controls to the given settings and leaves their tracks drawn: each control that
    /// changes reruns through its handler, and if none changes, "Start" is clicked once.
    /// The target keeps its left, width and height; its top is limited to the range of ScrollBar3.
    void applySettings(const TracerSettings& settings);

    /// A click on "Start", as the user would make it.
    void start();

    /// Tracks of the last run (empty before the first).
    const Tracks& lastTracks() const { return m_tracer.tracks(); }

    /// The dispersion read-out as the window shows it.
    QString readout() const;

    /// How many runs Button1Click has made. Only the tests and the benchmark read it, to
    /// check that each change of a control makes exactly one run.
    int runCount() const { return m_runCount; }

    /// What the window shows inside the drawing area, 720 x 680 pixels.
    QImage drawingAreaImage();

    /// Puts the drawing area as shown on the clipboard ("Bild kopieren").
    void copyPicture();

    /// Writes the drawing area as shown (PNG, as --bild) or the last tracks (CSV, as --bahnen)
    /// to the path, completely or not at all. Returns an empty string on success, otherwise
    /// the German reason.
    QString saveOutput(SavedOutput kind, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyFonts();
    void connectHandlers();
    TracerSettings settingsFromControls() const;

    void setUpContextMenu();
    void showDrawingAreaMenu(const QPoint& globalPosition);
    void askAndSave(SavedOutput kind);

    void setUpToolTips();
    QString settingText(const QScrollBar* bar) const;
    void updateToolTip(QScrollBar* bar);

    void setUpAccessibility();

    void keepPicturesSharp();

    void Button1Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button4Click();
    void Button3Click();
    void Button2Click();
    void Button5Click();

    std::unique_ptr<Ui::TForm1> ui;
    FieldMap m_fieldMap;
    BeamTracer m_tracer;
    int m_runCount = 0;
    std::unique_ptr<QMenu> m_drawingAreaMenu;  // a window of its own, not one of the form's controls
    QAction* m_saveTracksAction = nullptr;
    std::vector<std::pair<QLabel*, QPixmap>> m_pictures;  // each picture as stored, one pixel per layout pixel
};

} // namespace umlenkmagnet
