// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT
//
// What zelvar-convert prints about the currencies themselves: the table of --list and the
// exchange sentence of --exchange. Apart from main, so that the tests run them in-process.
#pragma once

#include "engine/currencies.h"
#include "engine/exchange.h"

#include <string>

// One line per currency, tab-separated: code, German name, rate per 1 EUR (with plain, a point
// as the decimal mark), the day the rate took effect, and the last day its central bank takes
// banknotes and coins (ISO 8601, "unbefristet" without time limit; empty for the Euro).
std::string CurrencyList(bool plain);

// The exchange sentence of a national currency on the device's day, as one line, the
// institution's address in brackets after its name; the Euro has none (empty).
std::string ExchangeLine(const Zelvar::TCurrency &currency, Zelvar::TDay device);
