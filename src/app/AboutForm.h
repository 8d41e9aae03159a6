#pragma once
// The About box (frmAbout): product, version, build date, the web site as a
// link label, the credits and a notice, on the About picture. It is created
// once at start-up and shown without blocking the main window; showing it
// again brings the same box to the front.

#include <QDialog>

class ClickableLabel;
class QLabel;
class TUrlLabel;

class AboutForm : public QDialog {
    Q_OBJECT
public:
    // `version` is the main window's version string, as the status bar shows it.
    explicit AboutForm(const QString& version, QWidget* parent = nullptr);

    // Shows the box, not modally, and brings it to the front.
    void ShowAbout();

    void btnCloseClick();

private:
    QLabel* addLabel(const QString& name, const QString& text, const QRect& place);
    void createCredits();

    QLabel* imgBackground;
    QLabel* lblProduct;
    QLabel* lblVersion;
    QLabel* lblDateBuild;
    QLabel* lblCompanyCaption;
    QLabel* lblCompany;
    TUrlLabel* urlWebSite;
    QLabel* lblNotice;
    ClickableLabel* btnClose;
    ClickableLabel* lblClose;
};
