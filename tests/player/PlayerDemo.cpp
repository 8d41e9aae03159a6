// A window that plays a clip through the clip player, for looking at the
// player by eye (under Xvfb: take a screenshot while it plays).
//
// Usage: player_demo [CLIP] [--slow MS] [--seconds N] [--mirror] [--speed S] [--loop]
// Without a clip it writes a numbered 320 x 240 clip of 100 frames first.
// The panel is wider than the clip, so the picture should sit in the middle
// with the panel's colour on both sides, and the track bar should move. A
// right click on the picture opens the menu of mirror, loop and speeds.

#include "NumberedClip.h"

#include "content/TempFileList.h"
#include "player/ClipContextMenu.h"
#include "player/ClipPlayer.h"
#include "player/FfmpegMediaDevice.h"
#include "player/TrackBar.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QString clip;
    int slowMs = 0;
    int seconds = 6;
    bool mirror = false;
    bool loop = false;
    double speed = 1.0;
    const QStringList arguments = QApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--slow" && i + 1 < arguments.size())
            slowMs = arguments[++i].toInt();
        else if (arguments[i] == "--seconds" && i + 1 < arguments.size())
            seconds = arguments[++i].toInt();
        else if (arguments[i] == "--speed" && i + 1 < arguments.size())
            speed = arguments[++i].toDouble();
        else if (arguments[i] == "--mirror")
            mirror = true;
        else if (arguments[i] == "--loop")
            loop = true;
        else
            clip = arguments[i];
    }
    QTemporaryDir folder;
    if (clip.isEmpty())
        clip = WriteNumberedClip(folder.filePath("numbered.mpg"), 100);

    QWidget window;
    window.setWindowTitle(QStringLiteral("player demo"));
    window.move(0, 0);
    window.resize(560, 330);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(21, 66, 105));
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&window);
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panVideo"));
    QPalette panelColours = panel->palette();
    panelColours.setColor(QPalette::Window, QColor(90, 90, 90));
    panel->setPalette(panelColours);
    panel->setAutoFillBackground(true);
    auto* bar = new TrackBar;
    auto* status = new QLabel;
    status->setStyleSheet(QStringLiteral("color: white"));
    layout->addWidget(panel, 1);
    layout->addWidget(bar);
    layout->addWidget(status);
    window.show();

    TempFileList tempFiles;
    ClipPlayer player(tempFiles, std::make_unique<FfmpegMediaDevice>());
    ClipContextMenu::attach(panel, player);
    player.setMirrored(mirror);
    player.setSpeed(speed);
    player.setLooping(loop);
    QTimer statusTimer;
    QObject::connect(&statusTimer, &QTimer::timeout, [&] {
        status->setText(QStringLiteral("position %1 of %2, bar %3 of %4")
                            .arg(player.position())
                            .arg(player.length())
                            .arg(bar->value())
                            .arg(bar->maximum()));
    });
    statusTimer.start(50);
    QTimer::singleShot(300, [&] {
        if (slowMs > 0)
            player.SlowPlayClip(slowMs, clip, bar, panel);
        else
            player.PlayClip(clip, panel, bar);
    });
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    const int code = QApplication::exec();
    // Only the list's own first file: the clip may be the caller's.
    QFile::remove(tempFiles.files().constFirst());
    return code;
}
