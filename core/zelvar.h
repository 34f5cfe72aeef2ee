// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// TZelvar: a non-visual converter from an input currency through the Euro into an output
// currency. Every assignment to a currency, a rate or the input amount recalculates at once;
// the result is read from OutputValue. Failures are exceptions raised out of the setter, after
// its own assignment; OutputValue then keeps the last completed result.
//
// Values the component cannot hold are refused with EArgumentError before anything happens:
// a rate slot outside rsDEM..rsOther (setRate and Rate), a currency code outside the
// enumeration, a NaN or infinite InputValue, separators that CheckFormatSettings rejects. A
// refused value is not stored and nothing is recalculated: the previous value, OutputValue and
// every other property stay as they were.
//
// One converter object belongs to one thread: it holds its own state and no lock, so it is
// created, used and destroyed on one thread at a time. Threads that convert at the same time
// each take their own object.
#pragma once

#include "core/currency.h"
#include "core/formatsettings.h"
#include "core/ratetable.h"

#include <QObject>
#include <QString>

// The design-time About entry; the component only ever holds an empty reference to it.
namespace Zelvar
{
class TAboutProperty;
}
Q_DECLARE_OPAQUE_POINTER(Zelvar::TAboutProperty *)

namespace Zelvar
{

class TZelvar : public QObject
{
    Q_OBJECT
    // Published in this order: a window description stores and restores them in it.
    Q_PROPERTY(Zelvar::TAboutProperty *About READ About WRITE setAbout)
    Q_PROPERTY(Zelvar::TInputCurrency InputCurrency READ InputCurrency WRITE setInputCurrency)
    Q_PROPERTY(Zelvar::TOutputCurrency OutputCurrency READ OutputCurrency WRITE setOutputCurrency)
    Q_PROPERTY(QString Rate_DEM READ Rate_DEM WRITE setRate_DEM)
    Q_PROPERTY(QString Rate_BEF READ Rate_BEF WRITE setRate_BEF)
    Q_PROPERTY(QString Rate_ESP READ Rate_ESP WRITE setRate_ESP)
    Q_PROPERTY(QString Rate_FRF READ Rate_FRF WRITE setRate_FRF)
    Q_PROPERTY(QString Rate_IEP READ Rate_IEP WRITE setRate_IEP)
    Q_PROPERTY(QString Rate_ITL READ Rate_ITL WRITE setRate_ITL)
    Q_PROPERTY(QString Rate_LXG READ Rate_LXG WRITE setRate_LXG)
    Q_PROPERTY(QString Rate_NLG READ Rate_NLG WRITE setRate_NLG)
    Q_PROPERTY(QString Rate_ATS READ Rate_ATS WRITE setRate_ATS)
    Q_PROPERTY(QString Rate_PTE READ Rate_PTE WRITE setRate_PTE)
    Q_PROPERTY(QString Rate_FIM READ Rate_FIM WRITE setRate_FIM)
    Q_PROPERTY(QString Rate_Other READ Rate_Other WRITE setRate_Other)
    Q_PROPERTY(double OutputValue READ OutputValue WRITE setOutputValue)
    Q_PROPERTY(double InputValue READ InputValue WRITE setInputValue)

public:
    // Built-in rates, both amounts 0.0, currencies at ordinal 0; no recalculation yet. Rate
    // texts are read with the separators of the default locale until setFormatSettings.
    explicit TZelvar(QObject *owner = nullptr);

    Zelvar::TAboutProperty *About() const { return FAbout; }
    void setAbout(Zelvar::TAboutProperty *value) { FAbout = value; }

    Zelvar::TInputCurrency InputCurrency() const { return FInputCurrency; }
    void setInputCurrency(Zelvar::TInputCurrency value);
    Zelvar::TOutputCurrency OutputCurrency() const { return FOutputCurrency; }
    void setOutputCurrency(Zelvar::TOutputCurrency value);

    QString Rate(TRateSlot slot) const;
    void setRate(TRateSlot slot, const QString &text);
    QString Rate_DEM() const { return Rate(rsDEM); }
    QString Rate_BEF() const { return Rate(rsBEF); }
    QString Rate_ESP() const { return Rate(rsESP); }
    QString Rate_FRF() const { return Rate(rsFRF); }
    QString Rate_IEP() const { return Rate(rsIEP); }
    QString Rate_ITL() const { return Rate(rsITL); }
    QString Rate_LXG() const { return Rate(rsLXG); }
    QString Rate_NLG() const { return Rate(rsNLG); }
    QString Rate_ATS() const { return Rate(rsATS); }
    QString Rate_PTE() const { return Rate(rsPTE); }
    QString Rate_FIM() const { return Rate(rsFIM); }
    QString Rate_Other() const { return Rate(rsOther); }
    void setRate_DEM(const QString &text) { setRate(rsDEM, text); }
    void setRate_BEF(const QString &text) { setRate(rsBEF, text); }
    void setRate_ESP(const QString &text) { setRate(rsESP, text); }
    void setRate_FRF(const QString &text) { setRate(rsFRF, text); }
    void setRate_IEP(const QString &text) { setRate(rsIEP, text); }
    void setRate_ITL(const QString &text) { setRate(rsITL, text); }
    void setRate_LXG(const QString &text) { setRate(rsLXG, text); }
    void setRate_NLG(const QString &text) { setRate(rsNLG, text); }
    void setRate_ATS(const QString &text) { setRate(rsATS, text); }
    void setRate_PTE(const QString &text) { setRate(rsPTE, text); }
    void setRate_FIM(const QString &text) { setRate(rsFIM, text); }
    void setRate_Other(const QString &text) { setRate(rsOther, text); }

    double OutputValue() const { return FOutputValue; }
    // Writable so that descriptions can restore it, but only a recalculation sets the output.
    void setOutputValue(double) {}
    double InputValue() const { return FInputValue; }
    void setInputValue(double value);

    double InputRate() const;
    double OutputRate() const;

    // The separators that rate texts are read with; the owner passes the user's locale. Stored
    // without recalculating.
    const TFormatSettings &formatSettings() const { return FFormatSettings; }
    void setFormatSettings(const TFormatSettings &fs);

private:
    void Recalculate();

    TAboutProperty *FAbout = nullptr;
    TInputCurrency FInputCurrency = icDEM;
    TOutputCurrency FOutputCurrency = ocEUR;
    TRateTable FRates;
    double FOutputValue = 0.0;
    double FInputValue = 0.0;
    TFormatSettings FFormatSettings;
    // Only the parse of a rate text is saved; every recalculation still looks the rates up.
    mutable TRateCache FRateCache;
};

} // namespace Zelvar
