/*
 * Declares the payee record's layout once, as an X-macro table, and expands it twice: here into
 * the PayeeField enumeration and in PayeeRecord.cpp into the FieldDef array that fieldDef indexes.
 * Both expansions walk the same rows in the same order, so a PayeeField value equals the index of
 * its row, and that is how fieldDef finds a field's definition. TPayeeRecord then reads and writes
 * any field through FixedRecord using that row. Each row gives name, byte offset, byte size and
 * kind, and Reserved rows cover bytes that are kept but not interpreted.
 */
#pragma once

#include "payers/FixedRecord.h"

#include <span>

namespace kovrin {

// The payee record: one record of a payee file ".PE22", 1528 bytes. Fields follow in declaration
// order with natural alignment (doubles at multiples of 8, int32 at multiples of 4); the bytes
// skipped for alignment are padding and appear in no row. Name, offset, size and kind of every
// field, in file order.
// clang-format off
#define KOVRIN_PAYEE_FIELDS(X)                                                                    \
    /* identity */                                                                                \
    X(RecNum, 0, 4, Int32) X(Individual, 4, 1, Flag) X(PayeeName, 5, 41, Text)                   \
    X(LastName, 46, 21, Text) X(FirstName, 67, 21, Text) X(CompName, 88, 41, Text)               \
    X(Address1, 129, 31, Text) X(City, 160, 17, Text) X(State, 177, 3, Text)                     \
    X(ZipCode, 180, 11, Text) X(CityStZip, 191, 31, Text) X(SSN_IDNum, 222, 12, Text)            \
    /* account numbers, CORRECTED, second TIN notice and FATCA per form */                       \
    X(AcctNum1098, 234, 26, Text) X(AcctNum1099DIV, 260, 26, Text)                               \
    X(AcctNum1099INT, 286, 26, Text) X(AcctNum1099MISC, 312, 26, Text)                           \
    X(AcctNum1099NEC, 338, 26, Text) X(AcctNum1099R, 364, 26, Text)                              \
    X(AcctNum1099S, 390, 26, Text)                                                                \
    X(Corrected1098, 416, 1, Flag) X(Corrected1099DIV, 417, 1, Flag)                             \
    X(Corrected1099INT, 418, 1, Flag) X(Corrected1099MISC, 419, 1, Flag)                         \
    X(Corrected1099NEC, 420, 1, Flag) X(Corrected1099R, 421, 1, Flag)                            \
    X(Corrected1099S, 422, 1, Flag) X(Reserved423, 423, 7, Reserved)                             \
    X(SecTINnot1099DIV, 430, 1, Flag) X(SecTINnot1099INT, 431, 1, Flag)                          \
    X(SecTINnot1099MISC, 432, 1, Flag) X(SecTINnot1099NEC, 433, 1, Flag)                         \
    X(FATCA1099DIV, 434, 1, Flag) X(FATCA1099INT, 435, 1, Flag)                                  \
    X(FATCA1099MISC, 436, 1, Flag) X(Reserved437, 437, 1, Reserved)                              \
    X(FATCA1099R, 438, 1, Flag)                                                                   \
    /* Form 1098 */                                                                               \
    X(F1098_1, 440, 8, Amount) X(F1098_2, 448, 8, Amount) X(F1098_3, 456, 11, Text)              \
    X(F1098_4, 472, 8, Amount) X(F1098_5, 480, 8, Amount) X(F1098_6, 488, 8, Amount)             \
    X(F1098_7, 496, 1, Flag)                                                                      \
    X(F1098_8_1, 497, 26, Text) X(F1098_8_2, 523, 26, Text) X(F1098_8_3, 549, 26, Text)          \
    X(F1098_8_4, 575, 26, Text) X(F1098_8_5, 601, 26, Text) X(F1098_8_6, 627, 26, Text)          \
    X(F1098_8_7, 653, 26, Text) X(F1098_9, 680, 4, Int32) X(F1098_10, 684, 26, Text)             \
    X(F1098_11, 710, 11, Text)                                                                    \
    /* Form 1099-DIV */                                                                           \
    X(F1099DIV1a, 728, 8, Amount) X(F1099DIV1b, 736, 8, Amount) X(F1099DIV2a, 744, 8, Amount)    \
    X(F1099DIV2b, 752, 8, Amount) X(F1099DIV2c, 760, 8, Amount) X(F1099DIV2d, 768, 8, Amount)    \
    X(F1099DIV2e, 776, 8, Amount) X(F1099DIV2f, 784, 8, Amount) X(F1099DIV3, 792, 8, Amount)     \
    X(F1099DIV4, 800, 8, Amount) X(F1099DIV5, 808, 8, Amount) X(F1099DIV6, 816, 8, Amount)       \
    X(F1099DIV7, 824, 8, Amount) X(F1099DIV8, 832, 13, Text) X(F1099DIV9, 848, 8, Amount)        \
    X(F1099DIV10, 856, 8, Amount) X(F1099DIV12, 864, 8, Amount) X(F1099DIV13, 872, 8, Amount)    \
    X(F1099DIV16_1, 880, 8, Amount) X(F1099DIV16_2, 888, 8, Amount)                              \
    /* Form 1099-INT */                                                                           \
    X(F1099INT1, 896, 8, Amount) X(F1099INT2, 904, 8, Amount) X(F1099INT3, 912, 8, Amount)       \
    X(F1099INT4, 920, 8, Amount) X(F1099INT5, 928, 8, Amount) X(F1099INT6, 936, 8, Amount)       \
    X(F1099INT7, 944, 13, Text) X(F1099INT8, 960, 8, Amount) X(F1099INT9, 968, 8, Amount)        \
    X(F1099INT10, 976, 8, Amount) X(F1099INT11, 984, 8, Amount) X(F1099INT12, 992, 8, Amount)    \
    X(F1099INT13, 1000, 8, Amount) X(F1099INT14, 1008, 21, Text)                                 \
    X(F1099INT17_1, 1032, 8, Amount) X(F1099INT17_2, 1040, 8, Amount)                            \
    /* Form 1099-MISC */                                                                          \
    X(F1099MISC1, 1048, 8, Amount) X(F1099MISC2, 1056, 8, Amount) X(F1099MISC3, 1064, 8, Amount) \
    X(F1099MISC4, 1072, 8, Amount) X(F1099MISC5, 1080, 8, Amount) X(F1099MISC6, 1088, 8, Amount) \
    X(F1099MISC7, 1096, 1, Flag) X(F1099MISC8, 1104, 8, Amount) X(F1099MISC9, 1112, 8, Amount)   \
    X(F1099MISC10, 1120, 8, Amount) X(F1099MISC11, 1128, 8, Amount)                              \
    X(F1099MISC12, 1136, 8, Amount) X(F1099MISC14, 1144, 8, Amount)                              \
    X(F1099MISC15, 1152, 8, Amount) X(F1099MISC16_1, 1160, 8, Amount)                            \
    X(F1099MISC16_2, 1168, 8, Amount) X(F1099MISC18_1, 1176, 8, Amount)                          \
    X(F1099MISC18_2, 1184, 8, Amount)                                                             \
    /* Form 1099-NEC */                                                                           \
    X(F1099NEC1, 1192, 8, Amount) X(F1099NEC2, 1200, 1, Flag) X(F1099NEC4, 1208, 8, Amount)      \
    X(F1099NEC5_1, 1216, 8, Amount) X(F1099NEC5_2, 1224, 8, Amount)                              \
    X(F1099NEC7_1, 1232, 8, Amount) X(F1099NEC7_2, 1240, 8, Amount)                              \
    /* Form 1099-R */                                                                             \
    X(F1099R1, 1248, 8, Amount) X(F1099R2, 1256, 8, Amount) X(F1099R3, 1264, 8, Amount)          \
    X(F1099R4, 1272, 8, Amount) X(F1099R5, 1280, 8, Amount) X(F1099R6, 1288, 8, Amount)          \
    X(F1099R2b1, 1296, 1, Flag) X(F1099R2b2, 1297, 1, Flag) X(F1099R7, 1298, 3, Text)            \
    X(F1099R7a, 1301, 1, Flag) X(F1099R8, 1304, 8, Amount) X(F1099R8a, 1312, 4, Int32)           \
    X(F1099R9a, 1316, 4, Int32) X(F1099R9b, 1320, 8, Amount) X(F1099R10, 1328, 8, Amount)        \
    X(F1099R11, 1336, 5, Text) X(F1099RDOP, 1341, 11, Text) X(F1099R14_1, 1352, 8, Amount)       \
    X(F1099R14_2, 1360, 8, Amount) X(F1099R16_1, 1368, 8, Amount) X(F1099R16_2, 1376, 8, Amount) \
    X(F1099R17_1, 1384, 8, Amount) X(F1099R17_2, 1392, 8, Amount) X(F1099R19_1, 1400, 8, Amount) \
    X(F1099R19_2, 1408, 8, Amount)                                                                \
    /* Form 1099-S */                                                                             \
    X(F1099S1, 1416, 11, Text) X(F1099S2, 1432, 8, Amount) X(F1099S3_1, 1440, 26, Text)          \
    X(F1099S3_2, 1466, 26, Text) X(F1099S3_3, 1492, 26, Text) X(F1099S4, 1518, 1, Flag)          \
    X(F1099S5, 1519, 1, Flag) X(F1099S6, 1520, 8, Amount)
// clang-format on

enum class PayeeField : int {
// Each row becomes one enumerator named after its field, in file order: RecNum is 0, Individual 1,
// PayeeName 2. Offsets are written out, not computed, so a row has to stand where its bytes lie;
// inserting or moving one shifts every later enumerator and with it every index into the table.
#define KOVRIN_ENUM_ENTRY(name, offset, size, type) name,
    // Expanded with the entry macro as X; the offset, size and kind of each row are dropped here.
    KOVRIN_PAYEE_FIELDS(KOVRIN_ENUM_ENTRY)
#undef KOVRIN_ENUM_ENTRY
};

// All rows in file order, Reserved ones included, for code that walks every field instead of
// naming one. The Int32 rows keep 4-byte alignment: F1098_8_7 ends at 653 + 26 = 679, so F1098_9
// starts at 680.
std::span<const FieldDef> PayeeFields();
// Returns the row at index int(field), and is found by argument-dependent lookup from FixedRecord
// because PayeeField lives in this namespace. Gaps between rows are padding: F1098_3 is 11 bytes
// at 456 and ends at 467, so the next Amount, F1098_4, starts at 472, the next multiple of 8, and
// bytes 467 to 471 belong to no row.
const FieldDef &fieldDef(PayeeField field);

// The size 1528 has to equal the end of the last row, F1099S6 at 1520 plus 8 bytes; the
// static_assert in PayeeRecord.cpp checks the table against that number. The class adds no
// members, so every field access goes through FixedRecord and the PayeeField rows.
class TPayeeRecord : public FixedRecord<PayeeField, 1528>
{};

} // namespace kovrin
