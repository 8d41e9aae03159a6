/*
 * Maps picture names to painting functions in a catalogue built once on first use. Picture looks
 * the name up and paints a new image on every call; nothing is cached. Review pictures, tree
 * images, clip frames and tip pictures are not in the catalogue and go straight to their art
 * modules. The catalogue's static initialisation is thread-safe under C++11 rules.
 */
#include "artwork/Artwork.h"

#include "artwork/ButtonArt.h"
#include "artwork/ClipArt.h"
#include "artwork/IconArt.h"
#include "artwork/SceneArt.h"
#include "artwork/TipArt.h"
#include "platform/AppError.h"

#include <functional>
#include <utility>
#include <vector>

namespace Artwork {

namespace {
using Painter = std::function<QImage()>;

// Every picture by name, in the order the content lists them.
const std::vector<std::pair<QString, Painter>>& Catalogue()
{
    using ButtonArt::Look;
    // Built by an immediately invoked lambda, so the list is filled once and then only read.
    static const std::vector<std::pair<QString, Painter>> pictures = [] {
        std::vector<std::pair<QString, Painter>> list{
            {QStringLiteral("splash"), SceneArt::Splash},
            {QStringLiteral("banner"), SceneArt::Banner},
        };
        const std::pair<QString, ButtonArt::Section> sections[] = {
            {QStringLiteral("btnTips"), ButtonArt::Section::Tips},
            {QStringLiteral("btnTutor"), ButtonArt::Section::Tutor},
            {QStringLiteral("btnTest"), ButtonArt::Section::Test},
            {QStringLiteral("btnScore"), ButtonArt::Section::Scores},
            {QStringLiteral("btnHelp"), ButtonArt::Section::Help},
        };
        for (const auto& [name, section] : sections) {
            // Each section adds a normal entry and a pressed one with "indent" appended, e.g.
            // "btnTips" and "btnTipsindent". The enum value is copied into the closure because the
            // sections array dies when this initialiser returns.
            list.emplace_back(name, [section = section] { return ButtonArt::SectionButton(section, Look::Normal); });
            list.emplace_back(name + QStringLiteral("indent"),
                              [section = section] { return ButtonArt::SectionButton(section, Look::Pressed); });
        }
        const std::pair<QString, ButtonArt::Media> media[] = {
            {QStringLiteral("btnPlay"), ButtonArt::Media::Play},
            {QStringLiteral("btnSlowPlay"), ButtonArt::Media::SlowPlay},
            {QStringLiteral("btnNext"), ButtonArt::Media::Next},
            {QStringLiteral("btnStop"), ButtonArt::Media::Stop},
        };
        for (const auto& [name, kind] : media) {
            list.emplace_back(name, [kind = kind] { return ButtonArt::MediaButton(kind, Look::Normal); });
            list.emplace_back(name + QStringLiteral("indent"),
                              [kind = kind] { return ButtonArt::MediaButton(kind, Look::Pressed); });
        }
        // One plain button picture lies under every caption label.
        list.emplace_back(QStringLiteral("msgButton"), ButtonArt::MessageButton);
        // Three names share the same painter, so "msgButton", "btnSave" and "btnClose" give
        // identical pictures.
        list.emplace_back(QStringLiteral("btnSave"), ButtonArt::MessageButton);
        list.emplace_back(QStringLiteral("btnClose"), ButtonArt::MessageButton);
        list.emplace_back(QStringLiteral("confirmation"), IconArt::Confirmation);
        list.emplace_back(QStringLiteral("warning"), IconArt::Warning);
        list.emplace_back(QStringLiteral("correct"), IconArt::Correct);
        list.emplace_back(QStringLiteral("wrong"), IconArt::Wrong);
        list.emplace_back(QStringLiteral("skinTips"), [] { return SceneArt::SectionBackground(SceneArt::Skin::Tips); });
        list.emplace_back(QStringLiteral("skinTutor"), [] { return SceneArt::SectionBackground(SceneArt::Skin::Tutor); });
        list.emplace_back(QStringLiteral("skinTest"), [] { return SceneArt::SectionBackground(SceneArt::Skin::Test); });
        list.emplace_back(QStringLiteral("skinScores"),
                          [] { return SceneArt::SectionBackground(SceneArt::Skin::Scores); });
        list.emplace_back(QStringLiteral("skinAbout"), SceneArt::About);
        return list;
    }();
    return pictures;
}
}

QImage Picture(const QString& name)
{
    // Linear search; if two entries shared a name, the first would win.
    for (const auto& [known, paint] : Catalogue()) {
        if (known == name)
            return paint();
    }
    // An unknown name, including the review pictures, throws instead of returning an empty image.
    throw AppError(QStringLiteral("Unknown picture \"%1\"").arg(name));
}

QImage ReviewButton(bool pressed)
{
    return ButtonArt::SectionButton(ButtonArt::Section::Review,
                                    pressed ? ButtonArt::Look::Pressed : ButtonArt::Look::Normal);
}

QImage ReviewBackground(bool card)
{
    return SceneArt::ReviewBackground(card);
}

// Names come in catalogue order: 2 scenes, 10 section and 8 media buttons, 3 plain buttons, 4
// icons and 5 backgrounds, 32 in all.
QStringList ContentPictureNames()
{
    QStringList names;
    for (const auto& entry : Catalogue())
        names.append(entry.first);
    return names;
}

QImage TreeImage(int index)
{
    // Only indexes 0 to 5 are accepted; anything else throws before the icon module is called.
    if (index < 0 || index > 5)
        throw AppError(QStringLiteral("Unknown tree image %1").arg(index));
    return IconArt::Tree(index);
}

QImage ClipFrame(const QString& word, int frame, int frameCount, QSize size)
{
    return ClipArt::Frame(word, frame, frameCount, size);
}

QStringList TipPictureNames()
{
    return TipArt::Names();
}

QImage TipPicture(const QString& name)
{
    return TipArt::Picture(name);
}

}
