#pragma once
// The main window: a fixed-size window with a banner strip of six picture
// buttons, a client panel holding the five section forms (exactly one shown
// at a time), a menu and a two-panel status bar. It owns the clip player,
// the list of temporary files and the section forms, and cleans up every
// plain copy of the content when it closes.

#include "sections/SectionHost.h"

#include <QList>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class AboutForm;
class QAction;
class ClipPlayer;
class LearnerStore;
class ReviewForm;
class Help;
class MediaDevice;
class PictureButton;
class QLabel;
class SectionForm;
class ShowMessageForm;
class TempFileList;
class TestForm;
class TutorForm;

// The sections, in the order of ShowSection's pass (Review's button sits
// left of the others on the banner).
enum class Section { Tips, Tutor, Test, Scores, Review };

struct MainWindowOptions {
    // Closes the splash; called once the window is built.
    std::function<void()> closeSplash;
    // The version shown in the status bar; the program's own when unset.
    std::optional<QString> fileVersion;
    // Makes the player's media device; FFmpeg when unset.
    std::function<std::unique_ptr<MediaDevice>()> makeMediaDevice;
    // The learner's review store, owned by the caller; null when it could
    // not be opened, `learnerStoreProblem` then saying why.
    LearnerStore* learnerStore = nullptr;
    QString learnerStoreProblem;
    // When set, waits for a store still being opened and sets the two
    // above; called just before the Review section is made.
    std::function<void(MainWindowOptions&)> awaitLearnerStore;
};

class MainWindow : public QMainWindow, public SectionHost {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowOptions options = {});
    ~MainWindow() override;

    // The message box form is created after the main window.
    void setMessageBoxForm(ShowMessageForm* form) { m_messageBox = form; }
    // So is the About box, which "&About" shows.
    void setAboutForm(AboutForm* form) { m_about = form; }
    // The version from the version reader, as status panel 1 shows it.
    QString fileVersion() const { return m_fileVersion; }

    // Presses the section's button picture and shows the section.
    void showSection(Section section);
    // Shows the section form named `formName` and hides the others.
    void ShowSection(const QString& formName);
    void SetSectionButtonPictures(const QString& controlName);
    void btnHelpClick();

    // The Test section, whose finished tests go to the high-score rule.
    TestForm& testForm() const { return *m_testForm; }
    ReviewForm& reviewForm() const { return *m_reviewForm; }
    // The Review button, whose badge shows the cards due now.
    PictureButton* reviewButton() const { return btnReview; }

    // Ends the program without asking, as the "Yes" of the close query does
    // (used when the session ends the program).
    void closeWithoutQuery();

    // SectionHost
    int ShowMessageBox(const QString& message, const QString& iconName, const QString& okCaption,
                       const QString& cancelCaption) override;
    ClipPlayer& MediaPlayer() override;
    TempFileList& TempFiles() override;

    QList<SectionForm*> sectionForms() const;
    QList<PictureButton*> pictureButtons() const { return m_pictureButtons; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // A section with its banner button.
    struct SectionEntry {
        Section section;
        PictureButton* button;
        SectionForm* form;
    };

    void addSection(Section section, PictureButton* button, SectionForm* form);
    void addReviewSection(MainWindowOptions& options, TutorForm& tutorForm);
    void createMenu();
    void createTopStrip(QWidget* client);
    void createStatusBar();
    PictureButton* createSectionButton(const QString& name, int left, QWidget* parent);
    PictureButton* createSectionButton(const QString& name, int left, QWidget* parent, const QImage& picture);
    void createReviewBadge();
    void showDueCount(int count);
    QList<QAction*> sectionKeys() const;
    void showAbout();
    void showViewingChoices();

    ShowMessageForm* m_messageBox = nullptr;
    AboutForm* m_about = nullptr;
    std::unique_ptr<Help> m_help;
    QString m_fileVersion;
    std::unique_ptr<TempFileList> m_tempFiles;
    std::unique_ptr<ClipPlayer> m_player;
    QList<SectionEntry> m_sections;
    TestForm* m_testForm = nullptr;
    ReviewForm* m_reviewForm = nullptr;
    QList<PictureButton*> m_pictureButtons;
    bool m_closeConfirmed = false;

    QWidget* panTop = nullptr;
    QWidget* panMain = nullptr;
    PictureButton* btnTips = nullptr;
    PictureButton* btnTutor = nullptr;
    PictureButton* btnTest = nullptr;
    PictureButton* btnScore = nullptr;
    PictureButton* btnHelp = nullptr;
    PictureButton* btnReview = nullptr;
    QLabel* lblReviewBadge = nullptr;
    QLabel* statNotice = nullptr;
    QLabel* statVersion = nullptr;
};
