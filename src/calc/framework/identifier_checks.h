#pragma once
// Stateless checks and decoding of the identifiers of a Polish tax return (PESEL, NIP, REGON, bank
// accounts, postal codes, e-mail), the individual tax micro-account and payment-symbol account codes.

#include <QDate>
#include <QString>

// Removes leading and trailing U+0020 (only; not tabs).
void TrimSpaces(QString& Text);
// True when some character is not 0-9; false for an empty text.
bool ContainsNonDigit(const QString& Text);

bool CheckPESEL(const QString& Text);
// Date of birth coded in a PESEL; a null date when it cannot be decoded.
QDate PESELToDate(const QString& Text);
// False only when Text is a valid PESEL whose date of birth differs from Date.
bool PESELMatchesDate(const QString& Text, const QDate& Date);
// 1 male, 2 female, 0 not decodable.
int PESELSex(const QString& Text);
// "mężczyzna" for 1, "kobieta" for 2, empty otherwise.
QString PESELSexText(int Sex);

// Ten digits, optionally with a two-character country prefix or three dashes. A weighted sum with
// remainder 10 is no valid NIP.
bool CheckNIP(const QString& Text);
bool CheckREGON(const QString& Text);

// Remainder modulo 97 of an account in IBAN form (first four characters moved to the end).
int IBANRemainder(const QString& Text);
// Check digits (2-98) of a domestic account for a country ("" = "PL"); -1 when the country is not 2 characters.
int IBANCheckDigits(const QString& Country, const QString& Account);
// The Polish check digits as two characters.
QString PLCheckDigitsText(const QString& Account);
// 0 valid, -1 wrong check digits, -2 not recognised as an account.
int CheckIBANCode(const QString& Text);
// Accepts valid accounts and texts that do not look like an account at all.
bool CheckBankAccount(const QString& Text);

// "00-000", "00 000" or "00000"; an empty text is valid.
bool CheckKodPocztowy(const QString& Text);
// 0 empty, 1 neither form, 2 NIP form, 3 PESEL form.
int RecognizeIdentifierKind(const QString& Text);
bool CheckEmail(const QString& Text);

// The 26-digit individual tax micro-account from a NIP or PESEL. Kind below 2 is recognised from the
// digits. Info tells the user what was used, or what is wrong.
bool GenerateMikrorachunek(const QString& Identifier, int& Kind, QString& Digits, QString& Account, QString& Info);
// Code of the payment symbol's group ("3000000" or "-3" for PIT and the like); false and empty for none.
bool PaymentSymbolAccountCode(const QString& Symbol, bool AsCode, QString& Code);
// The account extended by the group code of the symbol (with fresh check digits when Recompute).
void AccountForPaymentSymbol(const QString& Account, const QString& Symbol, bool Recompute, QString& Result);
