-- The rows that a new Zovrek database starts with. The program relies on their numbers.

-- The firm name MY WAREHOUSE makes Setup open after the login. The supervisor gets in with an
-- empty password; the other kinds of user (Null) wait until they are given one. The financial
-- year depends on the day of provisioning and is set by zovrek-provision.
INSERT INTO ZOVREK_SETUP (
    AUTHORITY, PASSWORD1, F_START, FIRST_DAY, MIN_MONTHS, MIN_DAYS, NEXT_FUMIGATION, RENT_RS,
    ZOVREK_NO, ON_LETTER, CASH_ID, REFERRING_ID, PHOTO_LEN
) VALUES (
    'MY WAREHOUSE', '', 'YES', 'No', 1, 0, 0, 0,
    0, 0, 0, 0, 0
);

-- A top group is its own parent: the voucher windows choose ledgers by UNDER_GROUP_ID, and those
-- of cash, banks and suppliers must pass.
INSERT INTO GROUP_MASTER (GROUP_ID, GROUP_NAME, UNDER_GROUP_ID, DETAILS, EFFECT_ON) VALUES
    (1,  'BANK ACCOUNTS',        1,  'BANK ACCOUNTS',       'DR'),
    (2,  'BANKS',                1,  'BANK ACCOUNTS',       'DR'),
    (3,  'CAPITAL ACCOUNT',      3,  'CAPITAL ACCOUNT',     'CR'),
    (4,  'RESERVES AND SURPLUS', 3,  'CAPITAL ACCOUNT',     'CR'),
    (5,  'CASH IN HAND',         5,  'CASH IN HAND',        'DR'),
    (6,  'CURRENT ASSETS',       6,  'CURRENT ASSETS',      'DR'),
    (7,  'CURRENT LIABILITIES',  7,  'CURRENT LIABILITIES', 'CR'),
    (8,  'DIRECT INCOME',        8,  'DIRECT INCOME',       'CR'),
    (9,  'DIRECT EXPENSES',      9,  'DIRECT EXPENSES',     'DR'),
    (10, 'INDIRECT EXPENSES',    10, 'INDIRECT EXPENSES',   'DR'),
    (11, 'PURCHASE ACCOUNTS',    11, 'PURCHASE ACCOUNTS',   'DR'),
    (12, 'INDIRECT INCOME',      12, 'INDIRECT INCOME',     'CR'),
    (13, 'FIXED ASSETS',         13, 'FIXED ASSETS',        'DR'),
    (14, 'INVESTMENTS',          14, 'INVESTMENTS',         'DR'),
    (15, 'LOANS AND ADVANCES',   6,  'CURRENT ASSETS',      'DR'),
    (16, 'SECURITY DEPOSITS',    6,  'CURRENT ASSETS',      'DR'),
    (17, 'STOCK IN HAND',        6,  'CURRENT ASSETS',      'DR'),
    (18, 'BORROWINGS',           18, 'BORROWINGS',          'CR'),
    (19, 'SECURED LOANS',        18, 'BORROWINGS',          'CR'),
    (20, 'UNSECURED LOANS',      18, 'BORROWINGS',          'CR'),
    (21, 'DUTIES AND TAXES',     7,  'CURRENT LIABILITIES', 'CR'),
    (22, 'SUNDRY CREDITORS',     22, 'SUNDRY CREDITORS',    'CR'),
    (23, 'SUNDRY DEBTORS',       23, 'SUNDRY DEBTORS',      'DR'),
    (24, 'PROVISIONS',           7,  'CURRENT LIABILITIES', 'CR'),
    (25, 'SUSPENSE ACCOUNT',     25, 'SUSPENSE ACCOUNT',    'DR'),
    (26, 'WAREHOUSE CHARGES',    26, 'WAREHOUSE CHARGES',   'CR'),
    (27, 'MISC CHARGES',         27, 'MISC CHARGES',        'CR');

-- Charges paid in cash are posted to ledger 1, and every medicine purchase to ledger 10.
INSERT INTO LEDGER_MASTER (LEDGER_ID, GROUP_ID, LEDGER_NAME, LEDGER_OPENING, LEDGER_OPENING_TYPE)
VALUES
    (1,  5,  'CASH',              0, 'Dr'),
    (10, 11, 'MEDICINE PURCHASE', 0, 'Dr');

INSERT INTO VOUCHER_TYPE_MASTER (VOUCHER_ID, VOUCHER_NAME) VALUES
    (2, 'RECEIPT'),
    (3, 'PURCHASE'),
    (4, 'CONTRA'),
    (5, 'JOURNAL'),
    (6, 'PAYMENT');

-- A supplier cannot be saved without a group, and no window makes one.
INSERT INTO SUPPLIER_GROUP (GROUP_ID, GROUP_NAME) VALUES (1, 'GENERAL');
