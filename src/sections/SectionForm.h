#pragma once
// A section of the main window: a borderless child of the main window's
// client panel that fills it. Exactly one section is visible at a time; the
// main window's ShowSection switches them, which runs FormShow / FormHide.
//
// The constructor only builds the controls. The main window calls load()
// right after creating each section: there the section deciphers and loads
// its tables, so that a failure has one path.

#include <QWidget>

class SectionHost;

class SectionForm : public QWidget {
    Q_OBJECT
public:
    SectionForm(const QString& objectName, SectionHost& host, QWidget* panel);

    virtual void load() {}

protected:
    virtual void FormShow() {}
    virtual void FormHide() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Puts the background picture `name` (drawn by the artwork) under the form.
    void setBackgroundPicture(const QString& name);

    SectionHost& m_host;
};
