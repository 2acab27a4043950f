#!/usr/bin/env python3
"""Writes known_payee.bin and known_payer.bin: one record each with a known value at every field.

This writer is independent of the program: it has its own list of offsets, typed from the
published record layouts, and packs with Python's struct module. The test reads the files with
the program's field table and expects, field by field, the values this script wrote:
  text   -> the field name cut to the field's capacity, Windows-1252
  flag   -> 1
  int32  -> the offset * 3 (negative for odd offsets)
  double -> offset + 0.25
Padding and reserved bytes are filled with 0xA5 so that a field reading one byte too far shows.
"""
import struct, sys, os

PAYEE = [  # name, offset, size, kind
    ("RecNum", 0, 4, "i"), ("Individual", 4, 1, "b"), ("PayeeName", 5, 41, "s"),
    ("LastName", 46, 21, "s"), ("FirstName", 67, 21, "s"), ("CompName", 88, 41, "s"),
    ("Address1", 129, 31, "s"), ("City", 160, 17, "s"), ("State", 177, 3, "s"),
    ("ZipCode", 180, 11, "s"), ("CityStZip", 191, 31, "s"), ("SSN_IDNum", 222, 12, "s"),
    ("AcctNum1098", 234, 26, "s"), ("AcctNum1099DIV", 260, 26, "s"), ("AcctNum1099INT", 286, 26, "s"),
    ("AcctNum1099MISC", 312, 26, "s"), ("AcctNum1099NEC", 338, 26, "s"), ("AcctNum1099R", 364, 26, "s"),
    ("AcctNum1099S", 390, 26, "s"),
    ("Corrected1098", 416, 1, "b"), ("Corrected1099DIV", 417, 1, "b"), ("Corrected1099INT", 418, 1, "b"),
    ("Corrected1099MISC", 419, 1, "b"), ("Corrected1099NEC", 420, 1, "b"), ("Corrected1099R", 421, 1, "b"),
    ("Corrected1099S", 422, 1, "b"),
    ("SecTINnot1099DIV", 430, 1, "b"), ("SecTINnot1099INT", 431, 1, "b"), ("SecTINnot1099MISC", 432, 1, "b"),
    ("SecTINnot1099NEC", 433, 1, "b"), ("FATCA1099DIV", 434, 1, "b"), ("FATCA1099INT", 435, 1, "b"),
    ("FATCA1099MISC", 436, 1, "b"), ("FATCA1099R", 438, 1, "b"),
    ("F1098_1", 440, 8, "d"), ("F1098_2", 448, 8, "d"), ("F1098_3", 456, 11, "s"), ("F1098_4", 472, 8, "d"),
    ("F1098_5", 480, 8, "d"), ("F1098_6", 488, 8, "d"), ("F1098_7", 496, 1, "b"),
    ("F1098_8_1", 497, 26, "s"), ("F1098_8_2", 523, 26, "s"), ("F1098_8_3", 549, 26, "s"),
    ("F1098_8_4", 575, 26, "s"), ("F1098_8_5", 601, 26, "s"), ("F1098_8_6", 627, 26, "s"),
    ("F1098_8_7", 653, 26, "s"), ("F1098_9", 680, 4, "i"), ("F1098_10", 684, 26, "s"), ("F1098_11", 710, 11, "s"),
    ("F1099DIV1a", 728, 8, "d"), ("F1099DIV1b", 736, 8, "d"), ("F1099DIV2a", 744, 8, "d"), ("F1099DIV2b", 752, 8, "d"),
    ("F1099DIV2c", 760, 8, "d"), ("F1099DIV2d", 768, 8, "d"), ("F1099DIV2e", 776, 8, "d"), ("F1099DIV2f", 784, 8, "d"),
    ("F1099DIV3", 792, 8, "d"), ("F1099DIV4", 800, 8, "d"), ("F1099DIV5", 808, 8, "d"), ("F1099DIV6", 816, 8, "d"),
    ("F1099DIV7", 824, 8, "d"), ("F1099DIV8", 832, 13, "s"), ("F1099DIV9", 848, 8, "d"), ("F1099DIV10", 856, 8, "d"),
    ("F1099DIV12", 864, 8, "d"), ("F1099DIV13", 872, 8, "d"), ("F1099DIV16_1", 880, 8, "d"), ("F1099DIV16_2", 888, 8, "d"),
    ("F1099INT1", 896, 8, "d"), ("F1099INT2", 904, 8, "d"), ("F1099INT3", 912, 8, "d"), ("F1099INT4", 920, 8, "d"),
    ("F1099INT5", 928, 8, "d"), ("F1099INT6", 936, 8, "d"), ("F1099INT7", 944, 13, "s"), ("F1099INT8", 960, 8, "d"),
    ("F1099INT9", 968, 8, "d"), ("F1099INT10", 976, 8, "d"), ("F1099INT11", 984, 8, "d"), ("F1099INT12", 992, 8, "d"),
    ("F1099INT13", 1000, 8, "d"), ("F1099INT14", 1008, 21, "s"), ("F1099INT17_1", 1032, 8, "d"), ("F1099INT17_2", 1040, 8, "d"),
    ("F1099MISC1", 1048, 8, "d"), ("F1099MISC2", 1056, 8, "d"), ("F1099MISC3", 1064, 8, "d"), ("F1099MISC4", 1072, 8, "d"),
    ("F1099MISC5", 1080, 8, "d"), ("F1099MISC6", 1088, 8, "d"), ("F1099MISC7", 1096, 1, "b"), ("F1099MISC8", 1104, 8, "d"),
    ("F1099MISC9", 1112, 8, "d"), ("F1099MISC10", 1120, 8, "d"), ("F1099MISC11", 1128, 8, "d"), ("F1099MISC12", 1136, 8, "d"),
    ("F1099MISC14", 1144, 8, "d"), ("F1099MISC15", 1152, 8, "d"), ("F1099MISC16_1", 1160, 8, "d"), ("F1099MISC16_2", 1168, 8, "d"),
    ("F1099MISC18_1", 1176, 8, "d"), ("F1099MISC18_2", 1184, 8, "d"),
    ("F1099NEC1", 1192, 8, "d"), ("F1099NEC2", 1200, 1, "b"), ("F1099NEC4", 1208, 8, "d"), ("F1099NEC5_1", 1216, 8, "d"),
    ("F1099NEC5_2", 1224, 8, "d"), ("F1099NEC7_1", 1232, 8, "d"), ("F1099NEC7_2", 1240, 8, "d"),
    ("F1099R1", 1248, 8, "d"), ("F1099R2", 1256, 8, "d"), ("F1099R3", 1264, 8, "d"), ("F1099R4", 1272, 8, "d"),
    ("F1099R5", 1280, 8, "d"), ("F1099R6", 1288, 8, "d"), ("F1099R2b1", 1296, 1, "b"), ("F1099R2b2", 1297, 1, "b"),
    ("F1099R7", 1298, 3, "s"), ("F1099R7a", 1301, 1, "b"), ("F1099R8", 1304, 8, "d"), ("F1099R8a", 1312, 4, "i"),
    ("F1099R9a", 1316, 4, "i"), ("F1099R9b", 1320, 8, "d"), ("F1099R10", 1328, 8, "d"), ("F1099R11", 1336, 5, "s"),
    ("F1099RDOP", 1341, 11, "s"), ("F1099R14_1", 1352, 8, "d"), ("F1099R14_2", 1360, 8, "d"), ("F1099R16_1", 1368, 8, "d"),
    ("F1099R16_2", 1376, 8, "d"), ("F1099R17_1", 1384, 8, "d"), ("F1099R17_2", 1392, 8, "d"), ("F1099R19_1", 1400, 8, "d"),
    ("F1099R19_2", 1408, 8, "d"),
    ("F1099S1", 1416, 11, "s"), ("F1099S2", 1432, 8, "d"), ("F1099S3_1", 1440, 26, "s"), ("F1099S3_2", 1466, 26, "s"),
    ("F1099S3_3", 1492, 26, "s"), ("F1099S4", 1518, 1, "b"), ("F1099S5", 1519, 1, "b"), ("F1099S6", 1520, 8, "d"),
]

PAYER = [
    ("PayerName", 0, 41), ("TradeName", 41, 41), ("Address1", 82, 31), ("Address2", 113, 11),
    ("City", 124, 17), ("State", 141, 3), ("ZipCode", 144, 11), ("CityStZip", 155, 31),
    ("Contact", 186, 31), ("PhoneNum", 217, 13), ("FaxNum", 230, 13), ("Email", 243, 41),
    ("EmpIDNum", 284, 11), ("SocSecNum", 295, 12), ("StateName1", 307, 3), ("StateName2", 310, 3),
    ("StateID1", 313, 13), ("StateID2", 326, 13), ("Locality1", 339, 16), ("Locality2", 355, 16),
    ("RTN", 371, 10), ("Password", 381, 13), ("SignerName", 394, 31), ("SignerTitle", 425, 21),
]


def fill(size, fields):
    image = bytearray([0xA5]) * size
    for name, offset, width, kind in fields:
        if kind == "s":
            text = name.encode("cp1252")[: width - 1]
            image[offset : offset + width] = bytes([len(text)]) + text + b"\0" * (width - 1 - len(text))
        elif kind == "b":
            image[offset] = 1
        elif kind == "i":
            image[offset : offset + 4] = struct.pack("<i", offset * 3 * (-1 if offset % 2 else 1))
        elif kind == "d":
            image[offset : offset + 8] = struct.pack("<d", offset + 0.25)
    return bytes(image)


here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "known_payee.bin"), "wb") as f:
    f.write(fill(1528, PAYEE))
with open(os.path.join(here, "known_payer.bin"), "wb") as f:
    f.write(fill(448, [(n, o, w, "s") for n, o, w in PAYER] + [("SignerPresent", 446, 1, "b"), ("ShowPayerOnOpen", 447, 1, "b")]))
