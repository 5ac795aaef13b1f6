/*
 * Gives the protocol's words one spelling as plain C strings. Field names are in lower case
 * because they are matched against lower-cased names, and a capital here would never match; reply
 * words are in upper case. The constants are pointers, so compare their text, not the constants
 * with each other. The CSV import and ParseReply spell some of these words as literals, so a
 * changed value has to be changed there too.
 */
#pragma once
// The vocabulary of the data-access protocol: field names of requests and reply words. The
// server's reader compares names after lower-casing them; a reply word is a reply's only
// text line. Entries that no request of qm sends still belong to the protocol.
namespace Databaseclientconst {

// The same text as DB_ID and DB_OBJECT_ID: on the wire the three are one field.
inline constexpr const char* DB_USER_ID = "id";
inline constexpr const char* DB_LOGIN = "login";
inline constexpr const char* DB_PASSWORD = "password";
inline constexpr const char* DB_NAME = "name";
inline constexpr const char* DB_PRIVILEGES = "privileges";
inline constexpr const char* DB_SIGNATURE = "signature";
inline constexpr const char* DB_USERSTATUS = "userstatus";
inline constexpr const char* DB_SESSIONID = "sessionid";
inline constexpr const char* DB_CLIENTVER = "clientver";
inline constexpr const char* DB_ACTION = "action";
inline constexpr const char* DB_QUERY = "query";
inline constexpr const char* DB_OBJECTTYPE = "objecttype";
inline constexpr const char* DB_OBJECTXML = "objectxml";
inline constexpr const char* DB_MODE = "mode";
inline constexpr const char* DB_DUPLICATES = "duplicates";
inline constexpr const char* DB_DUPLICATIONPARAM = "duplicationparam";
inline constexpr const char* DB_SAVETODICTIONARY = "savetodictionary";
inline constexpr const char* DB_DICTSAVEPARAM = "dictsaveparam";
inline constexpr const char* DB_ID = "id"; // the object id, or ";"-joined ids
inline constexpr const char* DB_TYPE = "type";
inline constexpr const char* DB_COMPLEXOBJECT = "complexobject";
inline constexpr const char* DB_LISTCOUNT = "listcount";
inline constexpr const char* DB_DISMISS = "dismiss";
// For a CSV import, column numbers joined by ";" in the order of a record's values. A negative
// number still takes up a value: "3;-1;7" needs three values per record.
inline constexpr const char* DB_COLUMNS = "columns";
inline constexpr const char* DB_SKIPCOLUMNS = "skipcolumns";
inline constexpr const char* DB_ALIASES = "aliases";
inline constexpr const char* DB_WHERE = "where";
inline constexpr const char* DB_LIMIT = "limit";
inline constexpr const char* DB_ASCENDING = "ascending";
inline constexpr const char* DB_ORDERBYCOL = "orderbycol";
inline constexpr const char* DB_ORDERBYINDEX = "orderbyindex";
inline constexpr const char* DB_CSV = "csv";
inline constexpr const char* DB_XLS = "xls";
inline constexpr const char* DB_CSVDATA = "csvdata";
// The CSV import uses only the first byte of either separator, and a comma when the text is empty.
inline constexpr const char* DB_CSVFIELDSEPARATOR = "csvfieldseparator";
inline constexpr const char* DB_CSVDECIMALSEPARATOR = "csvdecimalseparator";
// Case does not matter, and an empty format means YYYY-MM-DD. "dd.mm.yyyy" puts the day at 1, the
// month at 4 and the year at 7, so 31.12.2024 is read as 2024-12-31.
inline constexpr const char* DB_CSVDATEFORMAT = "csvdateformat";
// Its presence alone counts: even with the value "0" the import skips the first record.
inline constexpr const char* DB_CSVINCLUDESHEADERS = "csvincludesheaders";
// Taken as 1 when absent; a value outside 1 to 4 stores nothing and gives a count of 0.
inline constexpr const char* DB_CSVIMPORTMODE = "csvimportmode";
inline constexpr const char* DB_INDEXCOL = "indexcol";
inline constexpr const char* DB_DUPLICATIONCOLUMNS = "duplicationcolumns";
inline constexpr const char* DB_CREATEDATABASE = "createdatabase";
inline constexpr const char* DB_CREATETABLE = "createtable";
inline constexpr const char* DB_EXACTION = "exaction";
inline constexpr const char* DB_PASSWORD1 = "password1";
inline constexpr const char* DB_PASSWORD2 = "password2";
inline constexpr const char* DB_PASSWORD_EXPIRED = "password_expired";
inline constexpr const char* DB_CLIENTLANG = "clientlang";
inline constexpr const char* DB_FILENAME = "filename";
inline constexpr const char* DB_MD5 = "md5";
inline constexpr const char* DB_DATE = "date";
inline constexpr const char* DB_REPLY_OK = "OK";
inline constexpr const char* DB_REPLY_YES = "YES";
inline constexpr const char* DB_REPLY_NO = "NO";
inline constexpr const char* DB_REPLY_NULL = "NULL";
// The client matches this word exactly, case included, and only as the first of three lines.
inline constexpr const char* DB_REPLY_FAIL = "FAIL";
inline constexpr const char* DB_OBJECT_ID = "id";
inline constexpr const char* DB_OBJECT = "object";

} // namespace Databaseclientconst
