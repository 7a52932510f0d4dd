#include "fieldform.h"

#include "bands.h"
#include "numeric.h"
#include "numformat.h"

#include <QCoreApplication>

namespace sorvo {

TFieldForm::TFieldForm(std::vector<TFieldStyle> styles, char sep)
    : styles_(std::move(styles)), now_(styles_.size()), accepted_(styles_.size()), sep_(sep) {}

QString TFieldForm::Format(int field, double si) const {
    const TFieldStyle& s = Style(field);
    const double shown = si * s.Factor;
    switch (s.Kind) {
    case TFieldKind::General:
        return GeneralText(shown, s.Precision, sep_);
    case TFieldKind::Integer:
        return IntText(static_cast<long long>(si));
    case TFieldKind::Text:
        return QString();
    case TFieldKind::Fixed:
    case TFieldKind::Length:
        break;
    }
    return FixedText(shown, s.Decimals, sep_, s.Precision);
}

void TFieldForm::Show(int field, double si) {
    At(field) = {Format(field, si), si, false};
    Accept(field);
}

void TFieldForm::ShowText(int field, const QString& text) {
    At(field) = {text, std::nullopt, false};
    Accept(field);
}

void TFieldForm::Put(int field, double si) {
    At(field) = {Format(field, si), si, true};
    Accept(field);
}

void TFieldForm::PutText(int field, const QString& text) {
    At(field) = {text, std::nullopt, true};
    Accept(field);
}

void TFieldForm::Type(int field, const QString& text) {
    if (text == At(field).Text) return;
    At(field) = {text, std::nullopt, true};
}

void TFieldForm::Accept(int field) {
    accepted_.at(static_cast<size_t>(field)) = At(field);
}

void TFieldForm::Revert(int field) {
    At(field) = accepted_.at(static_cast<size_t>(field));
}

double TFieldForm::Read(int field) const {
    const TState& f = At(field);
    if (f.Value) return *f.Value;
    const TFieldStyle& s = Style(field);
    if (s.Kind == TFieldKind::Integer) return ReadInt(field);
    const double shown =
        s.Kind == TFieldKind::Length ? LengthRead(f.Text, sep_) : PlainRead(f.Text, sep_);
    return CheckFinite(shown / s.Factor);
}

std::optional<double> TFieldForm::TryRead(int field) const {
    std::optional<double> value;
    if (ReadError([&] { value = Read(field); })) return std::nullopt;
    return value;
}

int TFieldForm::ReadInt(int field) const {
    const TState& f = At(field);
    if (f.Value) return static_cast<int>(*f.Value);
    return StrToIntStrict(f.Text.trimmed().toStdString());
}

std::optional<QString> ReadError(const std::function<void()>& read) {
    try {
        read();
    } catch (const ConvertError& e) {
        return QString::fromStdString(e.what());
    } catch (const CalcError& e) {
        return QString::fromStdString(e.what());
    }
    return std::nullopt;
}

std::optional<QString> RefuseNotPositive(const TFieldForm& form, int field, const QString& what) {
    const std::optional<double> v = form.TryRead(field);
    if (!v || *v > 0) return std::nullopt;
    return QCoreApplication::translate("sorvo::TFieldForm", "%1 must be greater than 0").arg(what);
}

} // namespace sorvo
