#pragma once
// A section of the main window: a borderless child of the main window's
// client panel that fills it. Exactly one section is visible at a time; the
// main window's ShowSection switches them, which runs FormShow / FormHide.
//
// The constructor only builds the controls. The main window calls load()
// right after creating each section: there the section deciphers and loads
// its tables, so that a failure has one path.

#include <QList>
#include <QWidget>

class QAction;
class QLabel;
class QPixmap;
class SectionHost;
class TrackBar;

class SectionForm : public QWidget {
    Q_OBJECT
public:
    SectionForm(const QString& objectName, SectionHost& host, QWidget* panel);

    virtual void load() {}

    // Actions whose keys work window-wide, from any section; the main
    // window's keys run them under the same rules as its own.
    virtual QList<QAction*> windowKeys() const { return {}; }

signals:
    // The section asks to be the one shown (a key of its own was pressed
    // while another section was shown).
    void showRequested();

protected:
    virtual void FormShow() {}
    virtual void FormHide() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // A section's track bar got the focus: stepping stops, and from now on
    // moving its thumb seeks in the loaded clip.
    void takeTrackBarFocus(TrackBar* trackBar);
    // The thumb moved while the track bar seeks: play and stepping stop and
    // the clip shows the frame at `position`, when the clip's file exists.
    void seekToTrackBarPosition(int position);

    // A black panel at `geometry` in `parent` for the player to show clips
    // in. It takes the focus (a ring shows it) and offers the player's
    // viewing choices in its context menu.
    QWidget* makeVideoPanel(const QString& objectName, QWidget* parent, const QRect& geometry);

    // Puts the background picture `name` (drawn by the artwork) under the form.
    void setBackgroundPicture(const QString& name);
    // A background of the program's own drawing; the label shows it.
    QLabel* setBackground(const QPixmap& picture);

    SectionHost& m_host;
};
