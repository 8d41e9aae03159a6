#pragma once
// The Tips section: the tree of tips on the left; on the right the chosen
// tip's name, its content and its description. A tip is a clip (played at
// once in `panVideo`, with the track bar and slow motion), a picture
// (`imgTips`) or an HTML page (`htmWebBrowser`); the three overlap in
// `panWindow` and only the one of the chosen kind is shown. Choosing a tip
// deciphers its content into a fresh temporary copy.

#include "sections/SectionForm.h"

#include <memory>

class CategoryTree;
class QLabel;
class QPushButton;
class QTextEdit;
class QTreeWidgetItem;
class TipPageViewer;
class TrackBar;

class TipsForm : public SectionForm {
    Q_OBJECT
public:
    // What the right-hand side shows.
    enum class View { Nothing, Category, Clip, Picture, Page };

    TipsForm(SectionHost& host, QWidget* panel);
    ~TipsForm() override;

    // Deciphers the tips table and the tree file, and fills the tree.
    void load() override;

    View view() const { return m_view; }

    // Handlers, named after their control and event.
    void trvTipsClick();
    void btnSlowMotionClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createTree();
    void createWindow();
    void createHiddenPanel();
    void showView(View view);
    void showTip(const QTreeWidgetItem* node);
    void tbarTipsEnter();
    void tbarTipsChange();

    CategoryTree* trvTips;
    QLabel* lblTipsHeader;
    QWidget* panWindow;
    QWidget* panVideo;
    TrackBar* tbarTips;
    QLabel* imgTips;
    std::unique_ptr<TipPageViewer> m_pageViewer;
    QTextEdit* redtTipsDescription;
    QWidget* panHidden;
    QPushButton* btnSlowMotion;

    View m_view = View::Nothing;
    // The temporary copy made for the last chosen tip.
    QString m_copyFileName;
};
