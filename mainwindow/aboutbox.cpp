/*
 * Shows the About window and the contact window it opens, and makes the caption, address and
 * picture they display. The form classes supply the fixed texts, and the code then writes the
 * version, owner line and address over them, which has to be repeated after each language change.
 * The owner line comes from a replaceable function that is called when the window is shown. A
 * double click on the picture reaches the shared program flags through an event filter.
 */
#include "aboutbox.h"

#include "numtext.h"
#include "ui_aboutbox.h"
#include "ui_contact.h"
#include "units.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace sorvo {

// The cut applies to prefix and version text together: "Version " takes 8 of the 12 characters and
// leaves 4 for the version text, while a translated prefix of 10 leaves 2. The release is added
// after the cut, so it is never shortened.
QString VersionCaption(const QString& prefix) {
    const QString text = (prefix + QString::fromLatin1(VersionText)).left(12);
    return text + QLatin1Char('.') + QString::fromStdString(FormatInt(ReleaseNumber));
}

void ToggleExpertMode(TProgramFlags& flags) {
    flags.ExpertMode = !flags.ExpertMode;
}

// The text is looked up at each call, so calling again after a language change gives the new
// language.
QString ContactAddress(CountrySetting region) {
    if (region == CountrySetting::NewZealand)
        return QCoreApplication::translate(
            "TContact", "Fernhold Vale Partners (New Zealand)\nPO Box 7013\nChristchurch 8140\n"
                        "New Zealand\n\nsupport.nz@fernholdvale.example\n"
                        "www.fernholdvale.example");
    return QCoreApplication::translate("TContact",
                                       "Fernhold Vale Partners\nAcoustic software\n\n"
                                       "support@fernholdvale.example\nwww.fernholdvale.example");
}

QPixmap ProgramPicture() {
    QPixmap pm(281, 62);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 281, 0);
    g.setColorAt(0, QColor(22, 64, 110));
    g.setColorAt(1, QColor(70, 150, 190));
    p.fillRect(pm.rect(), g);
    // A transmission-loss curve rising across the bands, with its coincidence dip.
    QPainterPath curve;
    // Runs one step past the last pixel column, 280, so that t goes from 0 to exactly 1 and the
    // curve reaches the right edge.
    for (int x = 0; x <= 281; ++x) {
        const double t = x / 281.0;
        // A bell 14 pixels high, centred at t = 0.72 (x about 202); 0.06 to either side it is down
        // to about 5.
        const double dip = 14.0 * std::exp(-std::pow((t - 0.72) / 0.06, 2.0));
        // y grows downwards, so the falling value draws a rising curve: 54 at the left edge, 14 at
        // the right. At the centre of the dip it is 54 - 28.8 + 14 = 39.2.
        const double y = 54.0 - 40.0 * t + dip;
        if (x == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    p.setPen(QPen(QColor(255, 210, 90), 2.5));
    p.drawPath(curve);
    QFont f = p.font();
    f.setPointSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(12, 4, 200, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Sorvo"));
    return pm;
}

TContact::TContact(CountrySetting region, QWidget* parent)
    : QDialog(parent), region_(region), ui_(std::make_unique<Ui::TContact>()) {
    ui_->setupUi(this);
    ui_->Label2->setText(ContactAddress(region));
    connect(ui_->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// only declares that class.
TContact::~TContact() = default;

void TContact::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        // Must follow retranslateUi, which sets the form's own texts again.
        ui_->Label2->setText(ContactAddress(region_));
    }
    QDialog::changeEvent(event);
}

QString TContact::AddressText() const {
    return ui_->Label2->text();
}

// The flags are held by reference and must outlive the window. The contact window gets no parent,
// so the unique_ptr is its one owner.
TAboutBox::TAboutBox(TProgramFlags& flags, CountrySetting region, QWidget* parent)
    : QDialog(parent), flags_(flags), ui_(std::make_unique<Ui::TAboutBox>()),
      contact_(std::make_unique<TContact>(region)) {
    ui_->setupUi(this);
    ui_->ProgramIcon->setPixmap(ProgramPicture());
    ui_->ProgramIcon->installEventFilter(this);
    CopyrightText = [] {
        return QCoreApplication::translate("TAboutBox", "Copyright 2026 Fernhold Vale Partners");
    };
    UpdateVersion();
    connect(ui_->OKBtn, &QPushButton::clicked, this, [this] {
        UpdateVersion();
        accept();
    });
    connect(ui_->BbContact, &QPushButton::clicked, this, [this] {
        // Puts the centre of the contact window on the centre of this one: with this centre at
        // (800, 500) on the screen and a contact centre of (150, 100) in its own coordinates, the
        // corner goes to (650, 400).
        contact_->move(mapToGlobal(rect().center()) - contact_->rect().center());
        contact_->exec();
    });
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &TAboutBox::HelpRequested);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::UpdateVersion() {
    ui_->Version->setText(VersionCaption(tr("Version ")));
}

QString TAboutBox::VersionLabelText() const {
    return ui_->Version->text();
}

QString TAboutBox::CopyrightLabelText() const {
    return ui_->Copyright->text();
}

QWidget* TAboutBox::ProgramIconWidget() const {
    return ui_->ProgramIcon;
}

// The owner line is set before the height is measured, as its length can change the lines needed.
// The window grows but does not shrink here, and a layout without a height for its width gives -1,
// which changes nothing.
void TAboutBox::showEvent(QShowEvent* event) {
    if (CopyrightText) ui_->Copyright->setText(CopyrightText());
    // The box is kept between showings: the product's name in another language may take
    // another line.
    if (const int height = heightForWidth(width()); height > this->height())
        resize(width(), height);
    QDialog::showEvent(event);
}

void TAboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        UpdateVersion();
        if (CopyrightText) ui_->Copyright->setText(CopyrightText());
    }
    QDialog::changeEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->ProgramIcon && event->type() == QEvent::MouseButtonDblClick) {
        // The windows that depend on it read it when they next lay out their controls.
        ToggleExpertMode(flags_);
        // The double click ends here; other events of the picture go on to the base class.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace sorvo
