#pragma once
// ratebook: tables of the National Bank of Poland's average exchange rates, each filled from
// one of the bank's table files (tables A and B: "tabela_kursow" with "pozycja" rows). Tables
// are numbered from 0 in creation order; currencies within a table in the file's order.
// Texts passed in and out are UTF-8; a failing call leaves its reason for
// Ratebook_GetLastError. The table files are fetched over HTTPS with the peer verified; the
// environment variable QM_NBP_CA_FILE may name a PEM file of further trusted CAs.
#include <cstdint>

#define RATEBOOK_API extern "C" __attribute__((visibility("default")))

RATEBOOK_API std::uint32_t Ratebook_CreateTable();
RATEBOOK_API std::uint32_t Ratebook_GetTableCount();
RATEBOOK_API bool Ratebook_DeleteTable(std::uint32_t table);
RATEBOOK_API void Ratebook_DeleteAllTables();
// Downloads the table file at the https URL and replaces the table's contents by it; false
// (the table unchanged) on any failure. Called on a QThread, the download ends at once, failing,
// when that thread is asked to stop (QThread::requestInterruption).
RATEBOOK_API bool Ratebook_UpdateTableFromURL(std::uint32_t table, const char* url);
// The last error, cut to the buffer and always NUL-terminated.
RATEBOOK_API void Ratebook_GetLastError(char* buffer, std::uint32_t size);
RATEBOOK_API void Ratebook_ClearTable(std::uint32_t table);
// The table's number as the file gives it ("042/A/NBP/2023").
RATEBOOK_API void Ratebook_GetTableNo(std::uint32_t table, char* buffer, std::uint32_t size);
// The publication date: days since 30 December 1899; 0 for an empty or unknown table.
RATEBOOK_API double Ratebook_GetTableDate(std::uint32_t table);
RATEBOOK_API std::uint32_t Ratebook_GetCurrencyCount(std::uint32_t table);
// The index of the currency in the table; negative when the table does not list it.
RATEBOOK_API std::int32_t Ratebook_FindCurrencyByCode(std::uint32_t table, const char* code);
RATEBOOK_API std::int32_t Ratebook_FindCurrencyByName(std::uint32_t table, const char* name);
RATEBOOK_API std::int32_t Ratebook_FindCurrencyByCountry(std::uint32_t table, const char* country);
// The average rate in złoty for the currency's denominator; 0 for an unknown table or index.
RATEBOOK_API double Ratebook_GetCurrencyRate(std::uint32_t table, std::int32_t currency);
// How many units of the currency the rate is quoted for; 0 for an unknown table or index.
RATEBOOK_API std::uint32_t Ratebook_GetCurrencyDenominator(std::uint32_t table, std::int32_t currency);
