// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// The two currency enumerations that drive the converter. They are distinct types with
// different orders: the Euro and the German mark swap places between them, so nothing may
// convert one into the other by ordinal.
#pragma once

#include <QObject>

namespace Zelvar
{
Q_NAMESPACE

enum TInputCurrency : quint8 {
    icDEM,
    icBEF,
    icESP,
    icFRF,
    icIEP,
    icITL,
    icLXG,
    icNLG,
    icATS,
    icPTE,
    icFIM,
    icEUR,
    icOther
};
Q_ENUM_NS(TInputCurrency)

enum TOutputCurrency : quint8 {
    ocEUR,
    ocBEF,
    ocESP,
    ocFRF,
    ocIEP,
    ocITL,
    ocLXG,
    ocNLG,
    ocATS,
    ocPTE,
    ocFIM,
    ocDEM,
    ocOther
};
Q_ENUM_NS(TOutputCurrency)

} // namespace Zelvar
