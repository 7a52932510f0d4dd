// The About window: the program's picture, name, version and owner line; the contact
// window and the help from its buttons; a double click on the picture switches the
// expert mode.
#pragma once

#include "entries.h"
#include "programflags.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class TAboutBox;
class TContact;
} // namespace Ui

namespace sorvo {

// `prefix` and the version text together cut to 12 characters, then "." and the release:
// "Version 7.0.13".
QString VersionCaption(const QString& prefix);
void ToggleExpertMode(TProgramFlags& flags);
// The maker's address: the second variant for New Zealand, the first for every other
// region.
QString ContactAddress(CountrySetting region);
// The program's picture, 281 x 62 pixels.
QPixmap ProgramPicture();

class TContact : public QDialog {
    Q_OBJECT
public:
    explicit TContact(CountrySetting region, QWidget* parent = nullptr);
    ~TContact() override;
    QString AddressText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    CountrySetting region_;
    std::unique_ptr<Ui::TContact> ui_;
};

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(TProgramFlags& flags, CountrySetting region, QWidget* parent = nullptr);
    ~TAboutBox() override;

    // The owner line of the current language; read each time the window is shown.
    std::function<QString()> CopyrightText;
    TContact& Contact() { return *contact_; }
    QString VersionLabelText() const;
    QString CopyrightLabelText() const;
    QWidget* ProgramIconWidget() const;

signals:
    // The Help button: the main window opens the contents page of the help.
    void HelpRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateVersion();

    TProgramFlags& flags_;
    std::unique_ptr<Ui::TAboutBox> ui_;
    std::unique_ptr<TContact> contact_;
};

} // namespace sorvo
