#pragma once
// The root of the cipher component family: a component with a read-only
// "Version" property ("1.0"; setting it changes nothing).

#include <QObject>
#include <QString>

class TCipherComponent : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version WRITE setVersion)

public:
    explicit TCipherComponent(QObject* parent = nullptr);
    ~TCipherComponent() override;

    QString Version() const;
    void setVersion(const QString& value);
};
