// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "cli/listing.h"

using namespace Zelvar;

// Turns the currency table into tab-separated text and one currency's exchange facts into a
// sentence. Both functions return finished text, line end included, and leave the writing to the
// caller; a currency without exchange facts gets empty columns in the table and an empty string
// instead of a sentence.
std::string CurrencyList(bool plain)
{
    const auto until = [](std::string_view iso) {
        return iso.empty() ? std::string("unbefristet") : std::string(iso);
    };
    std::string text;
    for (const TCurrency &currency : Currencies()) {
        text += currency.Code;
        text += '\t';
        text += currency.Name;
        text += '\t';
        for (const char c : currency.RateText)
            text += c == ',' && plain ? '.' : c;
        text += '\t';
        text += currency.Since;
        text += '\t';
        // Both branches write the same number of tabs, so a row without facts still has six
        // columns, the last two empty.
        if (const TExchangeFacts *facts = FindExchangeFacts(currency))
            text += until(facts->NotesUntil) + '\t' + until(facts->CoinsUntil);
        else
            text += '\t';
        text += '\n';
    }
    return text;
}

std::string ExchangeLine(const TCurrency &currency, TDay device)
{
    const TExchangeFacts *facts = FindExchangeFacts(currency);
    if (!facts)
        return {};
    // A terminal has no links: the institution's address follows its name.
    const TExchangeSentence sentence = ExchangeSentence(*facts, ExchangeDay(device));
    return sentence.Before + sentence.Institution + " (" + std::string(sentence.Url) + ")" +
           sentence.After + '\n';
}
