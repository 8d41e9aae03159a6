/*
 * Gives every section form what they share. It sizes the form to the host panel and supplies
 * background pictures and video panels. It ties track bars to the host's one clip player. It
 * passes show and hide events that come from section switches on to the FormShow and FormHide
 * hooks.
 */
#include "sections/SectionForm.h"

#include "artwork/Artwork.h"
#include "sections/AccessibleText.h"
#include "sections/FocusRing.h"
#include "sections/Look.h"

#include "player/ClipContextMenu.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/SectionHost.h"

#include <QLabel>
#include <QShowEvent>

SectionForm::SectionForm(const QString& objectName, SectionHost& host, QWidget* panel)
    : QWidget(panel), m_host(host)
{
    setObjectName(objectName);
    // The form covers the whole panel. Hiding it here means it appears only when a switch shows
    // it, and that show runs FormShow.
    setGeometry(panel->rect());
    ApplyWindowLook(this);
    hide();
}

QWidget* SectionForm::makeVideoPanel(const QString& objectName, QWidget* parent, const QRect& geometry)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(objectName);
    panel->setGeometry(geometry);
    panel->setStyleSheet(QStringLiteral("background-color: black;"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFocusPolicy(Qt::StrongFocus);
    new FocusRing(panel);
    // The context menu acts on the host's single player, shared by all sections.
    ClipContextMenu::attach(panel, m_host.MediaPlayer());
    return panel;
}

void SectionForm::setBackgroundPicture(const QString& name)
{
    setBackground(QPixmap::fromImage(Artwork::Picture(name)));
}

QLabel* SectionForm::setBackground(const QPixmap& picture)
{
    auto* skin = new QLabel(this);
    skin->setObjectName(QStringLiteral("imgSkin"));
    skin->setPixmap(picture);
    skin->setGeometry(rect());
    setAccessibleTexts(skin, QStringLiteral("Background picture"));
    // Lowered to the bottom, the picture stays under the controls made before it.
    skin->lower();
    return skin;
}

void SectionForm::takeTrackBarFocus(TrackBar* trackBar)
{
    ClipPlayer& player = m_host.MediaPlayer();
    player.stopSlowPlayTimer();
    trackBar->attachChangeHandler();
    // Without a loaded clip the maximum stays as it was; otherwise it becomes the clip's length,
    // so thumb positions map to positions in the clip.
    if (player.hasClip())
        trackBar->setMaximum(player.length());
}

void SectionForm::seekToTrackBarPosition(int position)
{
    m_host.MediaPlayer().seek(position);
}

// Showing or hiding the whole main window (minimising, restoring) is not a
// section switch: only the switches run the form's own handling.
void SectionForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as minimising; only events from code,
    // meaning section switches, reach the hooks.
    if (!event->spontaneous())
        FormShow();
}

void SectionForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}
