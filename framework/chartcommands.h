// Command ids of the chart's popup menus and command keys, the cursor-move
// codes of the keys, and the customisation sheet's results acted on.
#pragma once

enum : unsigned {
    OVCMD_FIRST = 52994,
    OVCMD_MAXIMIZE = 52994,
    OVCMD_EXPORTDIALOG = 52995,
    OVCMD_FONTDIALOG = 52996,
    OVCMD_COLORDIALOG = 52997,
    OVCMD_CUSTOMIZE = 52998,
    OVCMD_VIEWINGSTYLE = 52999,     // + style 0..2
    OVCMD_FONTSIZE = 53002,         // + size step 0..2
    OVCMD_PRECISION = 53005,        // + digits 0..3
    OVCMD_DATASHADOWS = 53009,
    OVCMD_HELP = 53046,
    OVCMD_UNDOZOOM = 53053,
    OVCMD_SHOWANNOTATIONS = 53055,
    OVCMD_LAST = 53059,
    OVCMD_TIP = 30684,              // the coordinate tip's one item
};

enum : int {
    OVMOVE_REVALIDATE = -1,
    OVMOVE_FIRSTPOINT = 0,
    OVMOVE_LASTPOINT = 1,
    OVMOVE_NEXTPOINT = 2,
    OVMOVE_PAGEFORWARD = 3,
    OVMOVE_PREVPOINT = 4,
    OVMOVE_PAGEBACK = 5,
    OVMOVE_FIRSTSUBSET = 6,
    OVMOVE_LASTSUBSET = 7,
    OVMOVE_NEXTSUBSET = 8,
    OVMOVE_SUBSETFORWARD5 = 9,
    OVMOVE_PREVSUBSET = 10,
    OVMOVE_SUBSETBACK5 = 11,
};

enum : int {
    OVSHEET_EXPORT = 1015,
    OVSHEET_MAXIMIZE = 1016,
    OVSHEET_ORIGINAL = 1109,
};
