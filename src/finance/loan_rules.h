#pragma once

#include "common/dates.h"
#include "common/decimal.h"
#include "common/error.h"
#include "common/list_entry.h"

namespace zovrek {

// Per cent a year, for a party that has no rate of its own.
inline const Decimal standardLoanRate = 13.75_d;

namespace messages {

inline const Message whrSelectionNeeded{"WHR selection needed"};

} // namespace messages

// What is agreed with the party.
struct LoanTerms {
    Decimal percent; // of the WHR's value
    QDate loanDate;
    QDate repaymentDate; // invalid when none is agreed
};

// The fee and the tax, and so the amount to the party, keep their fractions of a paisa.
struct LoanFigures {
    Decimal amount;
    Decimal processingFee;
    Decimal bankTax;
    Decimal paidByBank;
    Decimal paidToParty;
    Decimal days;
    Decimal repayment;
};

LoanFigures loanFigures(Decimal whrValue, const LoanTerms& terms, Decimal yearlyRate);

// What an instalment has cost from the loan's date to the day it is repaid, in whole rupees.
Decimal instalmentInterest(Decimal instalment, Decimal yearlyRate, Period lent);

// 245-05032010-1312-7
QString loanNumber(Decimal receiptNo, QDate loanDate, Id transaction, Id key);

} // namespace zovrek
