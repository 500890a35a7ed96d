-- The tables of a Zovrek database. Written for SQLite 3.15.2 (SQLCipher 3.4).
--
-- Types
--   INTEGER    whole numbers, and yes/no as 1/0.
--   NUMERIC    whatever can hold a fraction: money, bags, weight, rates and receipt numbers.
--              A whole value is stored as an integer, so 58 never reads back as 58.0.
--   DATE_TEXT  a date as ISO text, yyyy-mm-dd, without a time. The name gives text affinity.
--   TEXT       compared without regard to case; no width is enforced.
--
-- Keys are the table's maximum + 1, so a freed key is given again and an orphan would attach
-- itself to the next record. Hence the references: a document's lines go with their header, and
-- every other reference refuses the delete. They hold only under PRAGMA foreign_keys = ON.
-- In a referencing column "none" is Null, never 0.
--
-- USER_ID to RECORD_INFO are the audit stamp: user, mainboard and disk serial numbers, local
-- address, host and port, remote address. Only stack transfers and some journal rows fill it.
--
-- The spellings (RECIEPT_NO beside RECEIPT_NO, TRANSECTION, LEAN for lien) are the system's names.

-- =================================================================================================
-- Setup
-- =================================================================================================

-- Exactly one row: the firm, the financial year, the login passwords and the rent rules.
CREATE TABLE ZOVREK_SETUP (
    ZOVREK_NO       INTEGER,
    AUTHORITY       TEXT COLLATE NOCASE, -- the firm's name
    ADDRESS1        TEXT COLLATE NOCASE,
    ADDRESS2        TEXT COLLATE NOCASE,
    CITY            TEXT COLLATE NOCASE,
    TELEPHONE_NO1   TEXT COLLATE NOCASE,
    TELEPHONE_NO2   TEXT COLLATE NOCASE,
    FAX             TEXT COLLATE NOCASE,
    EMAIL           TEXT COLLATE NOCASE,
    ON_LETTER       INTEGER,
    LICENCE_NO      TEXT COLLATE NOCASE,
    LICENCE_DATE    DATE_TEXT,           -- the licence is valid up to this day
    REGISTRATION_NO TEXT COLLATE NOCASE,
    PAN_NO          TEXT COLLATE NOCASE,
    CASH_ID         INTEGER,
    REFERRING_ID    INTEGER,
    FYR_OPENING     DATE_TEXT,           -- first day of the financial year
    FYR_CLOSING     DATE_TEXT,           -- its last day
    FYR_FROM        INTEGER,             -- the year in which it begins
    FYR_TO          INTEGER,             -- the year in which it ends
    PATH            TEXT COLLATE NOCASE,
    USER1           TEXT COLLATE NOCASE,
    USER2           TEXT COLLATE NOCASE,
    USER3           TEXT COLLATE NOCASE,
    USER4           TEXT COLLATE NOCASE,
    USER5           TEXT COLLATE NOCASE,
    USER6           TEXT COLLATE NOCASE,
    -- SUPERVISOR. A salted hash, empty for no password, or Null to admit nobody.
    PASSWORD1       TEXT COLLATE NOCASE,
    PASSWORD2       TEXT COLLATE NOCASE, -- DEPOSIT
    PASSWORD3       TEXT COLLATE NOCASE, -- DELIVERY
    PASSWORD4       TEXT COLLATE NOCASE, -- GENERAL
    PASSWORD5       TEXT COLLATE NOCASE,
    PASSWORD6       TEXT COLLATE NOCASE,
    PHOTO           BLOB,                -- the letter head
    PHOTO_LEN       INTEGER,
    REMARK1         TEXT COLLATE NOCASE,
    REMARK2         TEXT COLLATE NOCASE,
    AUTHORITY1      TEXT COLLATE NOCASE, -- the firm's name in Hindi
    FIRST_DAY       TEXT COLLATE NOCASE, -- Yes or No: the rent exemption for the same date
    MIN_DAYS        NUMERIC,             -- minimum days of the rent
    MIN_MONTHS      NUMERIC,             -- default storage period
    NEXT_FUMIGATION NUMERIC,             -- months between fumigations
    RENT_RS         NUMERIC,             -- monthly rent, only printed on the WHR
    WHR_REMARK1     TEXT COLLATE NOCASE, -- default remark of a goods line
    F_START         TEXT COLLATE NOCASE, -- YES or Null: numbering counts only NEW documents
    FIN_YR          TEXT COLLATE NOCASE
);

-- =================================================================================================
-- Accounts
-- =================================================================================================

-- The tree of account groups. Groups 1 to 27 are delivered and fixed.
CREATE TABLE GROUP_MASTER (
    GROUP_ID       INTEGER PRIMARY KEY,
    GROUP_NAME     TEXT COLLATE NOCASE,
    UNDER_GROUP_ID INTEGER REFERENCES GROUP_MASTER (GROUP_ID), -- a top group is its own parent
    DETAILS        TEXT COLLATE NOCASE, -- the parent's name at the last save
    EFFECT_ON      TEXT COLLATE NOCASE, -- DR or CR, copied from the parent
    GROUP_TYPE     TEXT COLLATE NOCASE,
    GROUP_CODE     TEXT COLLATE NOCASE
);
CREATE INDEX GROUP_MASTER_BY_PARENT ON GROUP_MASTER (UNDER_GROUP_ID);

-- Ledger accounts. 1 is cash and 10 the purchase account; every bank and supplier has one too.
CREATE TABLE LEDGER_MASTER (
    LEDGER_ID           INTEGER PRIMARY KEY,
    GROUP_ID            INTEGER REFERENCES GROUP_MASTER (GROUP_ID),
    LEDGER_CODE         TEXT COLLATE NOCASE,
    LEDGER_NAME         TEXT COLLATE NOCASE,
    ADDRESS             TEXT COLLATE NOCASE,
    LEDGER_OPENING      NUMERIC,             -- unsigned, Null for a supplier
    LEDGER_OPENING_TYPE TEXT COLLATE NOCASE, -- Dr or Cr, Null for a supplier
    IT_NO               TEXT COLLATE NOCASE, -- income-tax number
    ST_NO               TEXT COLLATE NOCASE, -- service-tax number
    AC_NO               TEXT COLLATE NOCASE,
    FEES_AMT1           NUMERIC,
    FEES_AMT2           NUMERIC,
    SHOW_PRESC          INTEGER,
    REG_FEE1            NUMERIC,
    REG_FEE2            NUMERIC,
    REG_FEE3            NUMERIC
);
CREATE INDEX LEDGER_MASTER_BY_GROUP ON LEDGER_MASTER (GROUP_ID);
CREATE INDEX LEDGER_MASTER_BY_NAME ON LEDGER_MASTER (LEDGER_NAME);

-- Names for the journal's VOUCHER_ID.
CREATE TABLE VOUCHER_TYPE_MASTER (
    VOUCHER_ID   INTEGER PRIMARY KEY,
    VOUCHER_NAME TEXT COLLATE NOCASE
);

-- The register that hands out transaction numbers to deposits, vouchers, party charges and new
-- suppliers.
CREATE TABLE ALL_TRANS (
    ALL_TRANSECTION     INTEGER PRIMARY KEY,
    ALL_TRANSECTION_DSC TEXT COLLATE NOCASE  -- the kind, such as Goods Deposit
);

-- The general journal, one row per ledger line. A voucher has no header: it is the rows that share
-- ALL_TRANSECTION and NARRATION2, or for a purchase VOUCHER_NO_TXT and NARRATION2.
CREATE TABLE TRANSECTION_MASTER (
    TRANS_ID          INTEGER PRIMARY KEY,
    ALL_TRANSECTION   INTEGER,             -- Null for a medicine purchase
    VOUCHER_NO        NUMERIC,             -- runs per kind, or is the WHR number
    DATE              DATE_TEXT,           -- unused: the date is VOUCHER_DATE
    T_TIME            DATE_TEXT,
    BNO               INTEGER,
    GROUP_ID          INTEGER,             -- the ledger's group when the row was posted
    SUB_ID            INTEGER,             -- a ledger or a party, depending on the kind
    CHEQUE_NO         TEXT COLLATE NOCASE,
    BAGS              NUMERIC,
    RATE              NUMERIC,
    DEBIT             NUMERIC,
    CREDIT            NUMERIC,
    PARTY_NAME        TEXT COLLATE NOCASE,
    PREPARED_BY       TEXT COLLATE NOCASE,
    SANCTIONED_BY     TEXT COLLATE NOCASE,
    REMARK            TEXT COLLATE NOCASE,
    VOUCHER_TYPE_ID   INTEGER,             -- as VOUCHER_ID, but 1 for deposit and party charges
    VOUCHER_ID        INTEGER,             -- 2 receipt, 3 purchase, 4 contra, 5 journal, 6 payment
    VOUCHER_NO_TXT    TEXT COLLATE NOCASE, -- with its prefix: PV-12
    VENDER_VOUCHER_NO TEXT COLLATE NOCASE, -- the same, or the supplier's invoice number
    MONTH             TEXT COLLATE NOCASE, -- January-2010-57, ending in TRANS_ID
    MONTH_YEAR        TEXT COLLATE NOCASE, -- January-2010
    VOUCHER_DATE      DATE_TEXT,
    LEDGER_ID         INTEGER REFERENCES LEDGER_MASTER (LEDGER_ID),
    BANK_CASH         TEXT COLLATE NOCASE, -- CASH or BANK, Null for journal and contra
    NARRATION1        TEXT COLLATE NOCASE, -- free text
    NARRATION2        TEXT COLLATE NOCASE, -- the kind of voucher, such as Payment Voucher
    USER_ID           INTEGER,
    MB_NO             TEXT COLLATE NOCASE,
    HDD_SNO           TEXT COLLATE NOCASE,
    L_IP_ADD          TEXT COLLATE NOCASE,
    L_HOST            TEXT COLLATE NOCASE,
    L_PORT            TEXT COLLATE NOCASE,
    R_H_IP            TEXT COLLATE NOCASE,
    RECORD_INFO       TEXT COLLATE NOCASE
);
CREATE INDEX TRANSECTION_MASTER_BY_DATE ON TRANSECTION_MASTER (VOUCHER_DATE);
-- These two include the kind, or the planner would rather scan all rows of that kind.
CREATE INDEX TRANSECTION_MASTER_BY_TRANSACTION ON TRANSECTION_MASTER (ALL_TRANSECTION, NARRATION2);
CREATE INDEX TRANSECTION_MASTER_BY_NUMBER_TEXT ON TRANSECTION_MASTER (VOUCHER_NO_TXT, NARRATION2);
-- Gives the next number and the list of saved vouchers without reading the table.
CREATE INDEX TRANSECTION_MASTER_BY_KIND
    ON TRANSECTION_MASTER (NARRATION2, VOUCHER_NO, ALL_TRANSECTION);
-- Carries the amounts and the voucher type, so that every balance is summed from the index alone.
CREATE INDEX TRANSECTION_MASTER_BY_LEDGER
    ON TRANSECTION_MASTER (LEDGER_ID, VOUCHER_DATE, DEBIT, CREDIT, VOUCHER_ID);

-- =================================================================================================
-- Masters
-- =================================================================================================

CREATE TABLE VILLAGE_MASTER (
    VILLAGE_ID   INTEGER PRIMARY KEY,
    VILLAGE_NAME TEXT COLLATE NOCASE
);

CREATE TABLE TAHSEEL_MASTER (
    TAHSEEL_ID   INTEGER PRIMARY KEY,
    TAHSEEL_NAME TEXT COLLATE NOCASE
);

CREATE TABLE CITY_MASTER (
    CITY_ID   INTEGER PRIMARY KEY,
    CITY_NAME TEXT COLLATE NOCASE
);

-- No window maintains the areas.
CREATE TABLE AREA_MASTER (
    AREA_ID   INTEGER PRIMARY KEY,
    AREA_NAME TEXT COLLATE NOCASE
);

CREATE TABLE UNIT_MASTER (
    UNIT_ID   INTEGER PRIMARY KEY,
    UNIT_NAME TEXT COLLATE NOCASE
);

CREATE TABLE GRADE_MASTER (
    GRADE_ID   INTEGER PRIMARY KEY,
    GRADE_NAME TEXT COLLATE NOCASE,
    GRADE_CODE TEXT COLLATE NOCASE  -- for the depositor ledger. No window writes it.
);

CREATE TABLE GODOWN_MASTER (
    GODOWN_ID   INTEGER PRIMARY KEY,
    GODOWN_NAME TEXT COLLATE NOCASE
);

-- Goods lines name only their stack: their godown is always the stack's present one.
CREATE TABLE STACK_MASTER (
    STACK_ID   INTEGER PRIMARY KEY,
    STACK_NAME TEXT COLLATE NOCASE,
    GODOWN_ID  INTEGER REFERENCES GODOWN_MASTER (GODOWN_ID)
);
CREATE INDEX STACK_MASTER_BY_GODOWN ON STACK_MASTER (GODOWN_ID);

-- The commodities.
CREATE TABLE ITEM_MASTER (
    ITEM_ID   INTEGER PRIMARY KEY,
    ITEM_NAME TEXT COLLATE NOCASE,
    ITEM_RATE NUMERIC,             -- price per unit
    IR1       NUMERIC,             -- monthly rent per bag or unit of weight
    UNIT_ID   INTEGER REFERENCES UNIT_MASTER (UNIT_ID)
);
CREATE INDEX ITEM_MASTER_BY_UNIT ON ITEM_MASTER (UNIT_ID);

-- Banks to which a WHR can be pledged. A bank's key is that of its ledger.
CREATE TABLE BANK_MASTER (
    BNO          INTEGER PRIMARY KEY REFERENCES LEDGER_MASTER (LEDGER_ID),
    BANK_ID      NUMERIC,             -- a code typed by the user, not a key
    OPENING      NUMERIC,
    BANK_NAME    TEXT COLLATE NOCASE,
    ACCOUNT_NO   TEXT COLLATE NOCASE,
    ADDRESS      TEXT COLLATE NOCASE,
    PHONE_NO     TEXT COLLATE NOCASE,
    OTHER_DETAIL TEXT COLLATE NOCASE
);

-- The depositors. Names and codes may repeat.
CREATE TABLE PARTY_MASTER (
    PARTY_ID        INTEGER PRIMARY KEY,
    ALL_TRANSECTION INTEGER,
    PARTY_CODE      INTEGER,
    VILLAGE_ID      INTEGER REFERENCES VILLAGE_MASTER (VILLAGE_ID),
    TAHSEEL_ID      INTEGER REFERENCES TAHSEEL_MASTER (TAHSEEL_ID),
    CITY_ID         INTEGER REFERENCES CITY_MASTER (CITY_ID),
    PARTY_NAME      TEXT COLLATE NOCASE,
    FATHER_NAME     TEXT COLLATE NOCASE, -- father or husband
    PHONE_NO        TEXT COLLATE NOCASE,
    ADDRESS1        TEXT COLLATE NOCASE,
    ADDRESS2        TEXT COLLATE NOCASE,
    PHOTO1          BLOB,
    PHOTO_LEN1      INTEGER,
    PHOTO2          BLOB,
    PHOTO_LEN2      INTEGER,
    SIGNATURE1      BLOB,
    SIGNATURE_LEN1  INTEGER,
    SIGNATURE2      BLOB,
    SIGNATURE_LEN2  INTEGER,
    REMARK          TEXT COLLATE NOCASE,
    RENT_TYPE       TEXT COLLATE NOCASE, -- Quantity (rent on bags) or Weight
    "GROUP"         TEXT COLLATE NOCASE, -- Farmer, Trader and so on
    STATUS          TEXT COLLATE NOCASE, -- Active or Inactive
    INT1            NUMERIC,             -- loan interest, per cent a year
    INT2            NUMERIC,
    INT3            NUMERIC,
    FARM_NUMBER     TEXT COLLATE NOCASE,
    RAKBA           TEXT COLLATE NOCASE, -- the farm's area
    USER_ID         INTEGER,
    MB_NO           TEXT COLLATE NOCASE,
    HDD_SNO         TEXT COLLATE NOCASE,
    L_IP_ADD        TEXT COLLATE NOCASE,
    L_HOST          TEXT COLLATE NOCASE,
    L_PORT          TEXT COLLATE NOCASE,
    R_H_IP          TEXT COLLATE NOCASE,
    RECORD_INFO     TEXT COLLATE NOCASE
);
CREATE INDEX PARTY_MASTER_BY_NAME ON PARTY_MASTER (PARTY_NAME);
CREATE INDEX PARTY_MASTER_BY_CODE ON PARTY_MASTER (PARTY_CODE);
CREATE INDEX PARTY_MASTER_BY_VILLAGE ON PARTY_MASTER (VILLAGE_ID);
CREATE INDEX PARTY_MASTER_BY_TAHSEEL ON PARTY_MASTER (TAHSEEL_ID);
CREATE INDEX PARTY_MASTER_BY_CITY ON PARTY_MASTER (CITY_ID);

-- Charge types, by which the depositor ledger splits deposit charges. No window maintains them.
CREATE TABLE CHARGE_DETAILS (
    CHARGE_TYPE_ID INTEGER PRIMARY KEY,
    CHARGE_DETAIL  TEXT COLLATE NOCASE,
    CHARGE_TYPE    TEXT COLLATE NOCASE  -- WH CHARGES or MISC CHARGES
);

-- =================================================================================================
-- Deposits
-- =================================================================================================

-- One row per warehouse receipt (WHR). WHR_STATE and WHR_NEW give its kind: Yes and NEW a regular
-- WHR, No and NEW a temporary deposit, Yes and Old an opening WHR.
CREATE TABLE GOODS_DEPOSIT (
    DEPOSIT_ID        INTEGER PRIMARY KEY,
    PARTY_ID          INTEGER REFERENCES PARTY_MASTER (PARTY_ID),
    ALL_TRANSECTION   INTEGER UNIQUE,      -- also carried by its deliveries, transfers and loans
    RECIEPT_NO        NUMERIC UNIQUE,      -- the WHR number. Opening WHRs run 1.1, 2.2, ...
    DEPOSIT_DATE      DATE_TEXT,
    DEPOSITOR         TEXT COLLATE NOCASE, -- the person who brought the goods
    HANDOVERTO        TEXT COLLATE NOCASE,
    GROSS_VALUE       NUMERIC,             -- sum of the lines' TOTALVALUE
    OWNER             TEXT COLLATE NOCASE,
    REMARKS           TEXT COLLATE NOCASE,
    LABOUR            NUMERIC,
    CARTAGE           NUMERIC,
    FREIGHT           NUMERIC,
    SUNDRAY           NUMERIC,
    ADVANCE           NUMERIC,
    PHOTO             BLOB,                -- the depositor's signature
    PHOTO_LEN         INTEGER,
    HOLOGRAM_NO       TEXT COLLATE NOCASE,
    LEAN_MARK         TEXT COLLATE NOCASE, -- LOCK while pledged to a bank, else UNLOCK
    BANK_NAME         TEXT COLLATE NOCASE, -- of the latest lien, kept after its release
    LEAN_DATE         DATE_TEXT,
    RELEASE_ORDER_NO  TEXT COLLATE NOCASE,
    WH_TRANSFERRED_TO TEXT COLLATE NOCASE,
    TRANSFER_DATE     DATE_TEXT,
    GROSS_WORDS       TEXT COLLATE NOCASE,
    TRUCK_NO1         TEXT COLLATE NOCASE,
    TRUCK_NO2         TEXT COLLATE NOCASE,
    TRUCK_NO3         TEXT COLLATE NOCASE,
    TRUCK_NO4         TEXT COLLATE NOCASE,
    KEY_NO1           TEXT COLLATE NOCASE, -- the lines' stacks and blocks: " S1 S2/B3"
    KEY_NO2           TEXT COLLATE NOCASE,
    KEY_NO3           TEXT COLLATE NOCASE,
    KEY_NO4           TEXT COLLATE NOCASE,
    WHR_ID_MARK       TEXT COLLATE NOCASE,
    WHR_STATE         TEXT COLLATE NOCASE,
    WHR_NEW           TEXT COLLATE NOCASE,
    USER_ID           INTEGER,
    MB_NO             TEXT COLLATE NOCASE,
    HDD_SNO           TEXT COLLATE NOCASE,
    L_IP_ADD          TEXT COLLATE NOCASE,
    L_HOST            TEXT COLLATE NOCASE,
    L_PORT            TEXT COLLATE NOCASE,
    R_H_IP            TEXT COLLATE NOCASE,
    RECORD_INFO       TEXT COLLATE NOCASE
);
CREATE INDEX GOODS_DEPOSIT_BY_PARTY ON GOODS_DEPOSIT (PARTY_ID);
CREATE INDEX GOODS_DEPOSIT_BY_DATE ON GOODS_DEPOSIT (DEPOSIT_DATE);
CREATE INDEX GOODS_DEPOSIT_BY_HOLOGRAM ON GOODS_DEPOSIT (HOLOGRAM_NO);
CREATE INDEX GOODS_DEPOSIT_BY_LIEN
    ON GOODS_DEPOSIT (LEAN_MARK, RECIEPT_NO, PARTY_ID, DEPOSIT_DATE, GROSS_VALUE);
CREATE INDEX GOODS_DEPOSIT_BY_STATE ON GOODS_DEPOSIT (WHR_STATE, RECIEPT_NO);
-- Lists a kind for the receipt search without reading past the signature in each row.
CREATE INDEX GOODS_DEPOSIT_BY_KIND
    ON GOODS_DEPOSIT (WHR_STATE, WHR_NEW, RECIEPT_NO, PARTY_ID, ALL_TRANSECTION);

-- The goods lines of a WHR. An edit writes them again under new keys.
CREATE TABLE GOODS_DEPOSIT_DETAIL (
    DETAIL_ID       INTEGER PRIMARY KEY,
    DEPOSIT_ID      INTEGER REFERENCES GOODS_DEPOSIT (DEPOSIT_ID) ON DELETE CASCADE,
    ALL_TRANSECTION INTEGER,
    ITEM_ID         INTEGER REFERENCES ITEM_MASTER (ITEM_ID),
    GRADE_ID        INTEGER REFERENCES GRADE_MASTER (GRADE_ID),
    STACK_ID        INTEGER REFERENCES STACK_MASTER (STACK_ID),
    RECIEPT_NO      NUMERIC,
    NOOFBAGS        NUMERIC,
    TOTALWEIGHT     NUMERIC,
    RATE            NUMERIC,             -- value per unit of weight
    TOTALVALUE      NUMERIC,
    REMARKS         TEXT COLLATE NOCASE,
    MOISTURE        NUMERIC,
    DATE_FROM       DATE_TEXT,           -- rent is reckoned from this day
    DATE_TO         DATE_TEXT,
    BLOCK           TEXT COLLATE NOCASE,
    BAGS_WORDS      TEXT COLLATE NOCASE,
    WEIGHT_WORDS    TEXT COLLATE NOCASE,
    RATE_WORDS      TEXT COLLATE NOCASE,
    VALUE_WORDS     TEXT COLLATE NOCASE,
    USER_ID         INTEGER,
    MB_NO           TEXT COLLATE NOCASE,
    HDD_SNO         TEXT COLLATE NOCASE,
    L_IP_ADD        TEXT COLLATE NOCASE,
    L_HOST          TEXT COLLATE NOCASE,
    L_PORT          TEXT COLLATE NOCASE,
    R_H_IP          TEXT COLLATE NOCASE,
    RECORD_INFO     TEXT COLLATE NOCASE
);
CREATE INDEX GOODS_DEPOSIT_DETAIL_BY_DEPOSIT ON GOODS_DEPOSIT_DETAIL (DEPOSIT_ID);
CREATE INDEX GOODS_DEPOSIT_DETAIL_BY_ITEM ON GOODS_DEPOSIT_DETAIL (ITEM_ID);
CREATE INDEX GOODS_DEPOSIT_DETAIL_BY_GRADE ON GOODS_DEPOSIT_DETAIL (GRADE_ID);
CREATE INDEX GOODS_DEPOSIT_DETAIL_BY_STACK ON GOODS_DEPOSIT_DETAIL (STACK_ID);
-- The whole match key, or the planner would rather scan all lines of the stack.
CREATE INDEX GOODS_DEPOSIT_DETAIL_BY_TRANSACTION
    ON GOODS_DEPOSIT_DETAIL (ALL_TRANSECTION, ITEM_ID, GRADE_ID, STACK_ID, RATE);

-- The charges collected with a WHR.
CREATE TABLE GOODS_DEPOSIT_CHARGES (
    CHARGE_ID       INTEGER PRIMARY KEY,
    DEPOSIT_ID      INTEGER REFERENCES GOODS_DEPOSIT (DEPOSIT_ID) ON DELETE CASCADE,
    PARTY_ID        INTEGER REFERENCES PARTY_MASTER (PARTY_ID),
    ALL_TRANSECTION INTEGER,
    RECIEPT_NO      NUMERIC,
    CHARGE_DATE     DATE_TEXT,
    LEDGER_ID       INTEGER REFERENCES LEDGER_MASTER (LEDGER_ID), -- the charge head
    AMOUNT          NUMERIC,
    -- The account that received the money: 1 for CASH, Null when nothing was paid.
    BANK_ID         INTEGER REFERENCES LEDGER_MASTER (LEDGER_ID),
    PAYMENT_MODE    TEXT COLLATE NOCASE, -- CASH, BANK, CREDIT, or empty when none was chosen
    DD_CH_NO        TEXT COLLATE NOCASE, -- draft or cheque
    DD_CH_DATE      DATE_TEXT,
    CHARGE_TYPE_ID  INTEGER              -- of CHARGE_DETAILS. Null counts as WH CHARGES.
);
CREATE INDEX GOODS_DEPOSIT_CHARGES_BY_DEPOSIT ON GOODS_DEPOSIT_CHARGES (DEPOSIT_ID);
CREATE INDEX GOODS_DEPOSIT_CHARGES_BY_TRANSACTION ON GOODS_DEPOSIT_CHARGES (ALL_TRANSECTION);
CREATE INDEX GOODS_DEPOSIT_CHARGES_BY_PARTY ON GOODS_DEPOSIT_CHARGES (PARTY_ID);
CREATE INDEX GOODS_DEPOSIT_CHARGES_BY_LEDGER ON GOODS_DEPOSIT_CHARGES (LEDGER_ID);
CREATE INDEX GOODS_DEPOSIT_CHARGES_BY_BANK ON GOODS_DEPOSIT_CHARGES (BANK_ID);

-- =================================================================================================
-- Deliveries and stack transfers
-- =================================================================================================

-- One row per delivery against a WHR.
CREATE TABLE GOODS_EXIT (
    EXIT_ID         INTEGER PRIMARY KEY,
    PARTY_ID        INTEGER REFERENCES PARTY_MASTER (PARTY_ID),
    ALL_TRANSECTION INTEGER REFERENCES GOODS_DEPOSIT (ALL_TRANSECTION),
    EXIT_NUMBER     NUMERIC UNIQUE,
    EXIT_DATE       DATE_TEXT,
    DEPOSITOR       TEXT COLLATE NOCASE,
    HANDOVERTO      TEXT COLLATE NOCASE,
    GROSS_VALUE     NUMERIC,             -- the rent, not the value of the goods
    RENT_TOTAL      NUMERIC,
    LABOUR          NUMERIC,
    CARTAGE         NUMERIC,
    FREIGHT         NUMERIC,
    SUNDRAY         NUMERIC,
    ADVANCE         NUMERIC,
    REMARKS         TEXT COLLATE NOCASE,
    PHOTO           BLOB,
    PHOTO_LEN       INTEGER,
    RECEIPT_NO      NUMERIC,             -- the WHR number
    GROSS_WORDS     TEXT COLLATE NOCASE,
    TRUCK_NO1       TEXT COLLATE NOCASE,
    TRUCK_NO2       TEXT COLLATE NOCASE,
    TRUCK_NO3       TEXT COLLATE NOCASE,
    TRUCK_NO4       TEXT COLLATE NOCASE, -- not a truck: NEW marks the rows that numbering counts
    USER_ID         INTEGER,
    MB_NO           TEXT COLLATE NOCASE,
    HDD_SNO         TEXT COLLATE NOCASE,
    L_IP_ADD        TEXT COLLATE NOCASE,
    L_HOST          TEXT COLLATE NOCASE,
    L_PORT          TEXT COLLATE NOCASE,
    R_H_IP          TEXT COLLATE NOCASE,
    RECORD_INFO     TEXT COLLATE NOCASE
);
CREATE INDEX GOODS_EXIT_BY_TRANSACTION ON GOODS_EXIT (ALL_TRANSECTION);
CREATE INDEX GOODS_EXIT_BY_RECEIPT ON GOODS_EXIT (RECEIPT_NO);
CREATE INDEX GOODS_EXIT_BY_PARTY ON GOODS_EXIT (PARTY_ID);
CREATE INDEX GOODS_EXIT_BY_DATE ON GOODS_EXIT (EXIT_DATE);
CREATE INDEX GOODS_EXIT_BY_NUMBERING ON GOODS_EXIT (TRUCK_NO4, EXIT_NUMBER);

-- The delivered lines. Each meets its deposit line by transaction, item, grade, stack and rate.
CREATE TABLE GOODS_EXIT_DETAIL (
    EXIT_DETAIL_ID  INTEGER PRIMARY KEY,
    EXIT_ID         INTEGER REFERENCES GOODS_EXIT (EXIT_ID) ON DELETE CASCADE,
    ALL_TRANSECTION INTEGER,
    ITEM_ID         INTEGER REFERENCES ITEM_MASTER (ITEM_ID),
    GRADE_ID        INTEGER REFERENCES GRADE_MASTER (GRADE_ID),
    STACK_ID        INTEGER REFERENCES STACK_MASTER (STACK_ID),
    EXIT_NUMBER     NUMERIC,
    NOOFBAGS        NUMERIC,
    TOTALWEIGHT     NUMERIC,
    RATE            NUMERIC,             -- the deposit line's
    TOTALVALUE      NUMERIC,             -- value of the goods delivered
    REMARKS         TEXT COLLATE NOCASE,
    MOISTURE        NUMERIC,
    DATE_FROM       DATE_TEXT,
    DATE_TO         DATE_TEXT,
    DISCOUNT        NUMERIC,
    RENT_RATE       NUMERIC,
    VALUE           NUMERIC,             -- the rent after discount
    BLOCK           TEXT COLLATE NOCASE,
    RECEIPT_NO      NUMERIC,
    BAGS_WORDS      TEXT COLLATE NOCASE,
    WEIGHT_WORDS    TEXT COLLATE NOCASE,
    RATE_WORDS      TEXT COLLATE NOCASE,
    VALUE_WORDS     TEXT COLLATE NOCASE,
    USER_ID         INTEGER,
    MB_NO           TEXT COLLATE NOCASE,
    HDD_SNO         TEXT COLLATE NOCASE,
    L_IP_ADD        TEXT COLLATE NOCASE,
    L_HOST          TEXT COLLATE NOCASE,
    L_PORT          TEXT COLLATE NOCASE,
    R_H_IP          TEXT COLLATE NOCASE,
    RECORD_INFO     TEXT COLLATE NOCASE
);
CREATE INDEX GOODS_EXIT_DETAIL_BY_EXIT ON GOODS_EXIT_DETAIL (EXIT_ID);
CREATE INDEX GOODS_EXIT_DETAIL_BY_ITEM ON GOODS_EXIT_DETAIL (ITEM_ID);
CREATE INDEX GOODS_EXIT_DETAIL_BY_GRADE ON GOODS_EXIT_DETAIL (GRADE_ID);
CREATE INDEX GOODS_EXIT_DETAIL_BY_STACK ON GOODS_EXIT_DETAIL (STACK_ID);
-- The whole match key, or the planner would rather scan all lines of the stack.
CREATE INDEX GOODS_EXIT_DETAIL_BY_TRANSACTION
    ON GOODS_EXIT_DETAIL (ALL_TRANSECTION, ITEM_ID, GRADE_ID, STACK_ID, RATE);

-- One row per goods line moved to another stack. It is a record only and moves no stock.
CREATE TABLE WHR_STACKS (
    POS_ID          INTEGER PRIMARY KEY,
    DEPOSIT_ID      INTEGER REFERENCES GOODS_DEPOSIT (DEPOSIT_ID),
    DETAIL_ID       INTEGER,             -- not a reference: editing the WHR renews its lines
    PARTY_ID        INTEGER REFERENCES PARTY_MASTER (PARTY_ID),
    ALL_TRANSECTION INTEGER,
    GODOWN_ID       INTEGER REFERENCES GODOWN_MASTER (GODOWN_ID), -- moved to
    STACK_ID        INTEGER REFERENCES STACK_MASTER (STACK_ID),
    BLOCK           TEXT COLLATE NOCASE,
    SHIFT_DATE      DATE_TEXT,
    DATE_FROM       DATE_TEXT,           -- the deposit date
    DATE_TO         DATE_TEXT,
    RECIEPT_NO      NUMERIC,
    VOUCHER_NO      NUMERIC,             -- slip number, shared by the rows of one save
    VOUCHER_NO_TXT  TEXT COLLATE NOCASE, -- SH-1
    VOUCHER_DATE    DATE_TEXT,
    SHIFT_REASON    TEXT COLLATE NOCASE,
    SHIFT_CHARGE    NUMERIC,             -- the slip's whole charge, repeated on each row
    GODOWN_ID_FROM  INTEGER REFERENCES GODOWN_MASTER (GODOWN_ID),
    STACK_ID_FROM   INTEGER REFERENCES STACK_MASTER (STACK_ID),
    BLOCK_FROM      TEXT COLLATE NOCASE,
    USER_ID         INTEGER,
    MB_NO           TEXT COLLATE NOCASE,
    HDD_SNO         TEXT COLLATE NOCASE,
    L_IP_ADD        TEXT COLLATE NOCASE,
    L_HOST          TEXT COLLATE NOCASE,
    L_PORT          TEXT COLLATE NOCASE,
    R_H_IP          TEXT COLLATE NOCASE,
    RECORD_INFO     TEXT COLLATE NOCASE
);
CREATE INDEX WHR_STACKS_BY_DEPOSIT ON WHR_STACKS (DEPOSIT_ID);
CREATE INDEX WHR_STACKS_BY_TRANSACTION ON WHR_STACKS (ALL_TRANSECTION);
CREATE INDEX WHR_STACKS_BY_RECEIPT ON WHR_STACKS (RECIEPT_NO);
CREATE INDEX WHR_STACKS_BY_NUMBER ON WHR_STACKS (VOUCHER_NO);
CREATE INDEX WHR_STACKS_BY_DATE ON WHR_STACKS (SHIFT_DATE);
CREATE INDEX WHR_STACKS_BY_PARTY ON WHR_STACKS (PARTY_ID);
CREATE INDEX WHR_STACKS_BY_GODOWN ON WHR_STACKS (GODOWN_ID);
CREATE INDEX WHR_STACKS_BY_STACK ON WHR_STACKS (STACK_ID);
CREATE INDEX WHR_STACKS_BY_GODOWN_FROM ON WHR_STACKS (GODOWN_ID_FROM);
CREATE INDEX WHR_STACKS_BY_STACK_FROM ON WHR_STACKS (STACK_ID_FROM);

-- =================================================================================================
-- Liens, loans and recoveries
-- =================================================================================================

-- The history of liens: a row for each pledge and each release. The present state is the deposit's.
CREATE TABLE WHR_LEAN (
    LEAN_ID    INTEGER PRIMARY KEY,
    DEPOSIT_ID INTEGER REFERENCES GOODS_DEPOSIT (DEPOSIT_ID),
    PARTY_ID   INTEGER REFERENCES PARTY_MASTER (PARTY_ID),
    RECEIPT_NO NUMERIC,
    BNO        INTEGER REFERENCES BANK_MASTER (BNO),
    LEAN_MARK  TEXT COLLATE NOCASE, -- LOCK for a pledge, UNLOCK for a release
    LEAN_DATE  DATE_TEXT,
    LEAN_MONTH TEXT COLLATE NOCASE, -- January
    MONTH_YEAR TEXT COLLATE NOCASE  -- January-2010
);
CREATE INDEX WHR_LEAN_BY_DEPOSIT ON WHR_LEAN (DEPOSIT_ID);
CREATE INDEX WHR_LEAN_BY_PARTY ON WHR_LEAN (PARTY_ID);
CREATE INDEX WHR_LEAN_BY_BANK ON WHR_LEAN (BNO);

-- One row per loan against a WHR. Loans are not posted to the journal.
CREATE TABLE LOAN_DETAILS (
    LOAN_ID             INTEGER PRIMARY KEY,
    PARTY_ID            INTEGER REFERENCES PARTY_MASTER (PARTY_ID),
    ALL_TRANSECTION     INTEGER REFERENCES GOODS_DEPOSIT (ALL_TRANSECTION),
    RECEIPT_NO          NUMERIC,
    RECEIPT_VALUE       NUMERIC,
    BALANCE_PER         NUMERIC,             -- per cent of the WHR's value that is lent
    -- 245-05032010-1312-7: WHR, date, transaction, key
    LOAN_NO             TEXT COLLATE NOCASE UNIQUE,
    LOAN_DATE           DATE_TEXT,
    LOAN_MONTH          TEXT COLLATE NOCASE,
    LOAN_MONTH_NUM      INTEGER,
    LOAN_YEAR           INTEGER,
    MONTH_YEAR          TEXT COLLATE NOCASE,
    LOAN_AMT            NUMERIC,
    LOAN_AMT_WORD       TEXT COLLATE NOCASE,
    PROCESSING_FEE      NUMERIC,
    BANK_TAX            NUMERIC,
    LOAN_BY_BANK        NUMERIC,
    LOAN_BY_BANK_WORDS  TEXT COLLATE NOCASE,
    LOAN_TO_PARTY       NUMERIC,
    LOAN_TO_PARTY_WORDS TEXT COLLATE NOCASE,
    REPAYMENT_DATE      DATE_TEXT,
    DUE_DAYS            NUMERIC,
    REPAYMENT_AMT       NUMERIC,
    REPAYMENT_AMT_WORDS TEXT COLLATE NOCASE,
    DUE_DATE            DATE_TEXT            -- always equal to REPAYMENT_DATE
);
CREATE INDEX LOAN_DETAILS_BY_TRANSACTION ON LOAN_DETAILS (ALL_TRANSECTION);
CREATE INDEX LOAN_DETAILS_BY_RECEIPT ON LOAN_DETAILS (RECEIPT_NO);
CREATE INDEX LOAN_DETAILS_BY_PARTY ON LOAN_DETAILS (PARTY_ID);

-- One row per instalment recovered.
CREATE TABLE LOAN_RECOVERY (
    RECOVERY_ID   INTEGER PRIMARY KEY,
    LOAN_ID       INTEGER REFERENCES LOAN_DETAILS (LOAN_ID),
    PARTY_ID      INTEGER REFERENCES PARTY_MASTER (PARTY_ID), -- always the loan's
    RECOVERY_NO   TEXT COLLATE NOCASE, -- LOAN_NO, a dash and RECOVERY_ID
    RECOVERY_DATE DATE_TEXT,
    INSTALLMENT   NUMERIC,
    INT_AMT       NUMERIC,             -- interest
    PENALTIES     NUMERIC
);
CREATE INDEX LOAN_RECOVERY_BY_LOAN ON LOAN_RECOVERY (LOAN_ID);
CREATE INDEX LOAN_RECOVERY_BY_PARTY ON LOAN_RECOVERY (PARTY_ID);

-- Reserved: no window reads or writes it. Loans are in LOAN_DETAILS.
CREATE TABLE LOAN_MASTER (
    LOAN_ID INTEGER PRIMARY KEY
);

-- =================================================================================================
-- Party charges
-- =================================================================================================

-- One row per bill of charges to a party.
CREATE TABLE PARTY_CHARGES (
    PARTY_CHARGE_ID   INTEGER PRIMARY KEY,
    ALL_TRANSECTION   INTEGER,
    V_NO              INTEGER UNIQUE,
    V_NO_TXT          TEXT COLLATE NOCASE, -- V-12
    PARTY_CHARGE_DATE DATE_TEXT,
    PARTY_ID          INTEGER REFERENCES PARTY_MASTER (PARTY_ID),
    GROSS             NUMERIC,
    GROSS_WORDS       TEXT COLLATE NOCASE,
    PAYMENT_MODE      TEXT COLLATE NOCASE, -- CASH, BANK or CREDIT
    DD_CH_NO          TEXT COLLATE NOCASE, -- draft or cheque
    DD_CH_DATE        DATE_TEXT,
    LEDGER_ID         INTEGER,             -- the bank account for BANK, else 0
    BANK_NAME         TEXT COLLATE NOCASE
);
CREATE INDEX PARTY_CHARGES_BY_TRANSACTION ON PARTY_CHARGES (ALL_TRANSECTION);
CREATE INDEX PARTY_CHARGES_BY_PARTY ON PARTY_CHARGES (PARTY_ID);
CREATE INDEX PARTY_CHARGES_BY_LEDGER ON PARTY_CHARGES (LEDGER_ID);

-- Stands in for a reference from PARTY_CHARGES.LEDGER_ID, which a foreign key cannot express
-- because that column holds 0 for "no account".
CREATE TRIGGER LEDGER_NAMED_BY_PARTY_CHARGES BEFORE DELETE ON LEDGER_MASTER
WHEN OLD.LEDGER_ID <> 0 AND EXISTS (SELECT 1 FROM PARTY_CHARGES WHERE LEDGER_ID = OLD.LEDGER_ID)
BEGIN
    SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed');
END;

CREATE TABLE PARTY_CHARGES_DETAIL (
    PARTY_CH_DETAIL_ID INTEGER PRIMARY KEY,
    PARTY_CHARGE_ID    INTEGER REFERENCES PARTY_CHARGES (PARTY_CHARGE_ID) ON DELETE CASCADE,
    ALL_TRANSECTION    INTEGER,
    V_NO               INTEGER,
    PARTY_ID           INTEGER,
    PARTY_CHARGE_DATE  DATE_TEXT,
    LEDGER_ID          INTEGER REFERENCES LEDGER_MASTER (LEDGER_ID), -- the charge head
    PARTY_AMOUNT       NUMERIC
);
CREATE INDEX PARTY_CHARGES_DETAIL_BY_ENTRY ON PARTY_CHARGES_DETAIL (PARTY_CHARGE_ID);
CREATE INDEX PARTY_CHARGES_DETAIL_BY_TRANSACTION ON PARTY_CHARGES_DETAIL (ALL_TRANSECTION);
CREATE INDEX PARTY_CHARGES_DETAIL_BY_LEDGER ON PARTY_CHARGES_DETAIL (LEDGER_ID);

-- =================================================================================================
-- Medicines, suppliers and purchases
-- =================================================================================================

-- Fumigation medicines. No stock of them is kept.
CREATE TABLE MEDICINE_MASTER (
    MEDICINE_ID   INTEGER PRIMARY KEY,
    MEDICINE_NAME TEXT COLLATE NOCASE,
    MEDICINE_RATE NUMERIC,             -- per issue unit. Each purchase sets it anew.
    MEDICINE_UNIT TEXT COLLATE NOCASE, -- the unit's name at the last save
    UNIT_ID       INTEGER REFERENCES UNIT_MASTER (UNIT_ID),
    MEDICINE_CODE INTEGER,
    ISSUE_UNIT_ID INTEGER,             -- of ITEM_UNIT
    MEASUREMENT   NUMERIC DEFAULT 1,   -- issue units in one unit bought
    VAT_PER       NUMERIC,
    ST_PER        NUMERIC,
    VAT_RS        NUMERIC,
    ST_RS         NUMERIC,
    OPENING_QTY   NUMERIC
);
CREATE INDEX MEDICINE_MASTER_BY_UNIT ON MEDICINE_MASTER (UNIT_ID);

-- Short codes of the units in which medicines are bought and issued. No window maintains them.
CREATE TABLE ITEM_UNIT (
    UNIT_ID       INTEGER PRIMARY KEY,
    MEDICINE_CODE TEXT COLLATE NOCASE, -- the unit's code as shown, despite the name
    UNIT_CODE     TEXT COLLATE NOCASE
);

-- Types of supplier. No window maintains them.
CREATE TABLE SUPPLIER_GROUP (
    GROUP_ID   INTEGER PRIMARY KEY,
    GROUP_NAME TEXT COLLATE NOCASE
);

-- Suppliers. A supplier's key is that of its ledger.
CREATE TABLE VENDOR_MASTER (
    VENDOR_ID       INTEGER PRIMARY KEY REFERENCES LEDGER_MASTER (LEDGER_ID),
    VENDOR_CODE     INTEGER,             -- equal to VENDOR_ID
    ALL_TRANSECTION INTEGER,
    CITY_ID         INTEGER REFERENCES CITY_MASTER (CITY_ID),
    VENDOR_NAME     TEXT COLLATE NOCASE,
    VENDOR_AD1      TEXT COLLATE NOCASE,
    VENDOR_AD2      TEXT COLLATE NOCASE,
    VENDOR_TL1      TEXT COLLATE NOCASE, -- telephone
    "GROUP"         TEXT COLLATE NOCASE, -- the supplier group's name at the last save
    GROUP_ID        INTEGER REFERENCES SUPPLIER_GROUP (GROUP_ID),
    TIN_NO          TEXT COLLATE NOCASE,
    DETAIL          TEXT COLLATE NOCASE,
    STATUS          TEXT COLLATE NOCASE, -- YES (active) or NO
    PHOTO           BLOB,
    PHOTO_LEN       INTEGER
);
CREATE INDEX VENDOR_MASTER_BY_CITY ON VENDOR_MASTER (CITY_ID);
CREATE INDEX VENDOR_MASTER_BY_GROUP ON VENDOR_MASTER (GROUP_ID);

-- One row per purchase of medicines.
CREATE TABLE STN_MASTER (
    STN_ID        INTEGER PRIMARY KEY,
    STN_CODE      INTEGER,             -- equal to STN_ID
    STN_NUMBER    TEXT COLLATE NOCASE, -- V-12, the VOUCHER_NO_TXT of its journal rows
    VENDOR_ID     INTEGER REFERENCES VENDOR_MASTER (VENDOR_ID),
    PO_NO         TEXT COLLATE NOCASE, -- the supplier's invoice number
    PO_DATE       DATE_TEXT,           -- the invoice date
    RECEIVED_BY   TEXT COLLATE NOCASE,
    RECEIVED_DATE DATE_TEXT,
    REMARK        TEXT COLLATE NOCASE,
    BILL_TOTAL    NUMERIC,
    BILL_DISC     NUMERIC,
    BILL_ST       NUMERIC,             -- per cent
    BILL_VAT      NUMERIC,             -- per cent
    FREIGHT_TOTAL NUMERIC,
    LABOUR_TOTAL  NUMERIC,
    PETROL_TOTAL  NUMERIC,
    BILL_NET      NUMERIC,
    USER_ID       INTEGER,
    ORD_CODE      TEXT COLLATE NOCASE, -- of ORDER_MASTER
    ORD_NUMBER    TEXT COLLATE NOCASE
);
CREATE INDEX STN_MASTER_BY_VENDOR ON STN_MASTER (VENDOR_ID);

CREATE TABLE STN_DETAIL (
    STN_DETAIL_ID INTEGER PRIMARY KEY,
    STN_ID        INTEGER REFERENCES STN_MASTER (STN_ID) ON DELETE CASCADE,
    STN_NUMBER    TEXT COLLATE NOCASE,
    STN_CODE      INTEGER,
    STN_DATE      DATE_TEXT,           -- the invoice date
    MEDICINE_ID   INTEGER REFERENCES MEDICINE_MASTER (MEDICINE_ID),
    QUANTITY      NUMERIC,
    QUANTITY_FREE NUMERIC,
    ISSUE         NUMERIC,             -- QUANTITY in issue units
    ISSUE_FREE    NUMERIC,
    RATE          NUMERIC,
    VAT_PER       NUMERIC,
    AMOUNT        NUMERIC,             -- the line without VAT
    VAT_AMOUNT    NUMERIC,             -- the line with its VAT, not the tax alone
    USER_ID       INTEGER
);
CREATE INDEX STN_DETAIL_BY_PURCHASE ON STN_DETAIL (STN_ID);
CREATE INDEX STN_DETAIL_BY_MEDICINE ON STN_DETAIL (MEDICINE_ID);

-- Purchase orders. No window enters them; deleting a purchase sets its order's STATUS to NO.
CREATE TABLE ORDER_MASTER (
    ORD_CODE   TEXT COLLATE NOCASE,
    ORD_NUMBER TEXT COLLATE NOCASE,
    STATUS     TEXT COLLATE NOCASE
);

-- =================================================================================================
-- Fumigation
-- =================================================================================================

-- One row per fumigation of a godown's stacks.
CREATE TABLE GENERAL_FUMIGATION (
    GEN_ID        INTEGER PRIMARY KEY,
    SLIP_NO       INTEGER,
    GEN_CODE      TEXT COLLATE NOCASE, -- FG-7
    GEN_DATE      DATE_TEXT,
    FUMIGATION_BY TEXT COLLATE NOCASE,
    GP_TOTAL      NUMERIC,
    GP_VAT        NUMERIC,             -- per cent
    GP_NET        NUMERIC,
    REMARK        TEXT COLLATE NOCASE,
    USER_ID       INTEGER
);
CREATE INDEX GENERAL_FUMIGATION_BY_SLIP ON GENERAL_FUMIGATION (SLIP_NO);

CREATE TABLE GENERAL_FUMIGATION_STACK (
    GEN_DETAIL_ID        INTEGER PRIMARY KEY,
    GEN_ID               INTEGER REFERENCES GENERAL_FUMIGATION (GEN_ID) ON DELETE CASCADE,
    GEN_CODE             TEXT COLLATE NOCASE,
    SLIP_NO              INTEGER,
    GEN_DATE             DATE_TEXT,
    GODOWN_ID            INTEGER REFERENCES GODOWN_MASTER (GODOWN_ID),
    STACK_ID             INTEGER REFERENCES STACK_MASTER (STACK_ID),
    NEXT_FUMIGATION_DATE DATE_TEXT,
    FUMIGATION_DATE      DATE_TEXT,
    USER_ID              INTEGER
);
CREATE INDEX GENERAL_FUMIGATION_STACK_BY_RECORD ON GENERAL_FUMIGATION_STACK (GEN_ID);
CREATE INDEX GENERAL_FUMIGATION_STACK_BY_GODOWN ON GENERAL_FUMIGATION_STACK (GODOWN_ID);
CREATE INDEX GENERAL_FUMIGATION_STACK_BY_STACK ON GENERAL_FUMIGATION_STACK (STACK_ID);

CREATE TABLE GENERAL_FUMIGATION_MED (
    GEN_DETAIL_ID INTEGER PRIMARY KEY,
    GEN_ID        INTEGER REFERENCES GENERAL_FUMIGATION (GEN_ID) ON DELETE CASCADE,
    GEN_CODE      TEXT COLLATE NOCASE,
    SLIP_NO       INTEGER,
    GEN_DATE      DATE_TEXT,
    MEDICINE_ID   INTEGER REFERENCES MEDICINE_MASTER (MEDICINE_ID),
    ISSUED        NUMERIC,             -- quantity used
    RATE          NUMERIC,
    VAT_PER       NUMERIC,
    AMOUNT        NUMERIC,
    USER_ID       INTEGER
);
CREATE INDEX GENERAL_FUMIGATION_MED_BY_RECORD ON GENERAL_FUMIGATION_MED (GEN_ID);
CREATE INDEX GENERAL_FUMIGATION_MED_BY_MEDICINE ON GENERAL_FUMIGATION_MED (MEDICINE_ID);

-- One row per fumigation at a party's request.
CREATE TABLE GATE_PASS (
    GATE_PASS_ID       INTEGER PRIMARY KEY,
    SLIP_NO            INTEGER,
    GATE_PASS_CODE     TEXT COLLATE NOCASE, -- FP-12
    GATE_PASS_DATE     DATE_TEXT,
    PARTY_ID           INTEGER REFERENCES PARTY_MASTER (PARTY_ID),
    TRUCK_NO           TEXT COLLATE NOCASE, -- not a truck: what the block box held at the save
    PERSON             TEXT COLLATE NOCASE,
    CS_NO              TEXT COLLATE NOCASE,
    GP_TOTAL           NUMERIC,
    GP_DISC            NUMERIC,
    GP_ST              NUMERIC,             -- per cent
    GP_VAT             NUMERIC,             -- per cent
    GP_NET             NUMERIC,
    FUMIGATION_BY      TEXT COLLATE NOCASE,
    NEXT_FUMIGATION_ON DATE_TEXT,
    REMARK             TEXT COLLATE NOCASE,
    USER_ID            INTEGER,
    MB_NO              TEXT COLLATE NOCASE,
    HDD_SNO            TEXT COLLATE NOCASE,
    L_IP_ADD           TEXT COLLATE NOCASE,
    L_HOST             TEXT COLLATE NOCASE,
    L_PORT             TEXT COLLATE NOCASE,
    R_H_IP             TEXT COLLATE NOCASE,
    RECORD_INFO        TEXT COLLATE NOCASE
);
CREATE INDEX GATE_PASS_BY_SLIP ON GATE_PASS (SLIP_NO);
CREATE INDEX GATE_PASS_BY_DATE ON GATE_PASS (GATE_PASS_DATE);
CREATE INDEX GATE_PASS_BY_PARTY ON GATE_PASS (PARTY_ID);

CREATE TABLE GATE_PASS_DETAIL (
    GP_DETAIL_ID   INTEGER PRIMARY KEY,
    GATE_PASS_ID   INTEGER REFERENCES GATE_PASS (GATE_PASS_ID) ON DELETE CASCADE,
    SLIP_NO        INTEGER,
    GATE_PASS_CODE TEXT COLLATE NOCASE,
    PARTY_ID       INTEGER,
    MEDICINE_ID    INTEGER REFERENCES MEDICINE_MASTER (MEDICINE_ID),
    GODOWN_ID      INTEGER REFERENCES GODOWN_MASTER (GODOWN_ID),
    STACK_ID       INTEGER REFERENCES STACK_MASTER (STACK_ID),
    BLOCK          TEXT COLLATE NOCASE,
    ISSUED         NUMERIC,             -- quantity used
    PER_UNIT       NUMERIC,
    FREE_ISSUED    NUMERIC,
    PRE_ISSUED     NUMERIC,
    UNIT           TEXT COLLATE NOCASE,
    BATCH_NO       TEXT COLLATE NOCASE,
    RATE           NUMERIC,
    VAT_PER        NUMERIC,
    AMOUNT         NUMERIC,             -- the line with its VAT
    VAT_AMOUNT     NUMERIC,
    USER_ID        INTEGER
);
CREATE INDEX GATE_PASS_DETAIL_BY_RECORD ON GATE_PASS_DETAIL (GATE_PASS_ID);
CREATE INDEX GATE_PASS_DETAIL_BY_MEDICINE ON GATE_PASS_DETAIL (MEDICINE_ID);
CREATE INDEX GATE_PASS_DETAIL_BY_GODOWN ON GATE_PASS_DETAIL (GODOWN_ID);
CREATE INDEX GATE_PASS_DETAIL_BY_STACK ON GATE_PASS_DETAIL (STACK_ID);

-- =================================================================================================
-- Work tables of the stock reports
--
-- Each build empties and refills its table, so they have no keys, references or indexes. OPENING_
-- columns hold the movement before the report's range and the others the movement within it; _IN is
-- deposited and _OUT delivered.
-- =================================================================================================

-- The stock register, the summaries and the depositor ledgers. The opening balance transfer puts
-- its closing bags, weight and value into DELIVERY_NO, WH_CHARGES and MISC_CHARGES.
CREATE TABLE ITEMWISE (
    ALL_TRANSECTION    INTEGER,
    GODOWN_NAME        TEXT COLLATE NOCASE,
    STACK_NAME         TEXT COLLATE NOCASE,
    ITEM_ID            INTEGER,
    ITEM_NAME          TEXT COLLATE NOCASE,
    OPENING_IN         NUMERIC DEFAULT 0,
    OPENING_WEIGHT_IN  NUMERIC DEFAULT 0,
    OPENING_RATE_IN    NUMERIC,
    OPENING_VALUE_IN   NUMERIC DEFAULT 0,
    OPENING_OUT        NUMERIC DEFAULT 0,
    OPENING_WEIGHT_OUT NUMERIC DEFAULT 0,
    OPENING_RATE_OUT   NUMERIC,
    OPENING_VALUE_OUT  NUMERIC DEFAULT 0,
    NOOFBAGS_IN        NUMERIC DEFAULT 0,
    TOTALWEIGHT_IN     NUMERIC DEFAULT 0,
    RATE_IN            NUMERIC DEFAULT 0,
    TOTALVALUE_IN      NUMERIC,
    DATE_IN            DATE_TEXT,
    NOOFBAGS_OUT       NUMERIC DEFAULT 0,
    TOTALWEIGHT_OUT    NUMERIC DEFAULT 0,
    RATE_OUT           NUMERIC,
    TOTALVALUE_OUT     NUMERIC DEFAULT 0,
    DATE_OUT           DATE_TEXT,
    BLOCK              TEXT COLLATE NOCASE,
    RECIEPT_NO         NUMERIC,
    PARTY_CODE         TEXT COLLATE NOCASE,
    PARTY_NAME         TEXT COLLATE NOCASE,
    DEPOSITOR          TEXT COLLATE NOCASE,
    DEPOSIT_DATE       DATE_TEXT,
    DELIVERY_NO        NUMERIC,
    DELIVERY_DATE      DATE_TEXT,
    GRADE              TEXT COLLATE NOCASE,
    BANK_NAME          TEXT COLLATE NOCASE,
    LEAN_DATE          DATE_TEXT,
    RELEASE_ORDER_NO   TEXT COLLATE NOCASE,
    TRANSFERRED_TO     TEXT COLLATE NOCASE,
    TRANSFER_DATE      DATE_TEXT,
    WH_CHARGES         NUMERIC,
    MISC_CHARGES       NUMERIC,
    PAYMENT_DATE       DATE_TEXT
);

-- The groupwise summary.
CREATE TABLE GROUPWISE (
    ALL_TRANSECTION    INTEGER,
    GODOWN_NAME        TEXT COLLATE NOCASE,
    STACK_NAME         TEXT COLLATE NOCASE,
    ITEM_NAME          TEXT COLLATE NOCASE,
    OPENING_IN         NUMERIC DEFAULT 0,
    OPENING_WEIGHT_IN  NUMERIC DEFAULT 0,
    OPENING_RATE_IN    NUMERIC,
    OPENING_VALUE_IN   NUMERIC DEFAULT 0,
    OPENING_OUT        NUMERIC DEFAULT 0,
    OPENING_WEIGHT_OUT NUMERIC DEFAULT 0,
    OPENING_RATE_OUT   NUMERIC,
    OPENING_VALUE_OUT  NUMERIC DEFAULT 0,
    NOOFBAGS_IN        NUMERIC DEFAULT 0,
    TOTALWEIGHT_IN     NUMERIC DEFAULT 0,
    RATE_IN            NUMERIC DEFAULT 0,
    TOTALVALUE_IN      NUMERIC,
    NOOFBAGS_OUT       NUMERIC DEFAULT 0,
    TOTALWEIGHT_OUT    NUMERIC DEFAULT 0,
    RATE_OUT           NUMERIC,
    TOTALVALUE_OUT     NUMERIC DEFAULT 0,
    BLOCK              TEXT COLLATE NOCASE,
    RECIEPT_NO         NUMERIC,
    PARTY_CODE         TEXT COLLATE NOCASE,
    PARTY_NAME         TEXT COLLATE NOCASE,
    DEPOSIT_DATE       DATE_TEXT,
    DELIVERY_NO        NUMERIC,
    DELIVERY_DATE      DATE_TEXT,
    "GROUP"            TEXT COLLATE NOCASE  -- the party's group
);

-- A party's annual statement.
CREATE TABLE PARTY_STATEMENT (
    ALL_TRANSECTION    INTEGER,
    GODOWN_NAME        TEXT COLLATE NOCASE,
    STACK_NAME         TEXT COLLATE NOCASE,
    ITEM_ID            INTEGER,
    ITEM_NAME          TEXT COLLATE NOCASE,
    OPENING_IN         NUMERIC DEFAULT 0,
    OPENING_WEIGHT_IN  NUMERIC DEFAULT 0,
    OPENING_RATE_IN    NUMERIC,
    OPENING_VALUE_IN   NUMERIC DEFAULT 0,
    OPENING_OUT        NUMERIC DEFAULT 0,
    OPENING_WEIGHT_OUT NUMERIC DEFAULT 0,
    OPENING_RATE_OUT   NUMERIC,
    OPENING_VALUE_OUT  NUMERIC DEFAULT 0,
    NOOFBAGS_IN        NUMERIC DEFAULT 0,
    TOTALWEIGHT_IN     NUMERIC DEFAULT 0,
    RATE_IN            NUMERIC DEFAULT 0,
    TOTALVALUE_IN      NUMERIC,
    DATE_IN            DATE_TEXT,
    NOOFBAGS_OUT       NUMERIC DEFAULT 0,
    TOTALWEIGHT_OUT    NUMERIC DEFAULT 0,
    RATE_OUT           NUMERIC,
    TOTALVALUE_OUT     NUMERIC DEFAULT 0,
    DATE_OUT           DATE_TEXT,
    BLOCK              TEXT COLLATE NOCASE,
    RECIEPT_NO         NUMERIC,
    PARTY_CODE         TEXT COLLATE NOCASE,
    PARTY_NAME         TEXT COLLATE NOCASE,
    DEPOSITOR          TEXT COLLATE NOCASE,
    DEPOSIT_DATE       DATE_TEXT,
    DELIVERY_NO        TEXT COLLATE NOCASE, -- the range's delivery numbers, joined by commas
    DELIVERY_DATE      DATE_TEXT,
    RENT               NUMERIC,
    GRADE              TEXT COLLATE NOCASE,
    BANK_NAME          TEXT COLLATE NOCASE,
    LEAN_DATE          DATE_TEXT,
    RELEASE_ORDER_NO   TEXT COLLATE NOCASE,
    TRANSFERRED_TO     TEXT COLLATE NOCASE,
    TRANSFER_DATE      DATE_TEXT,
    WH_CHARGES         NUMERIC,
    MISC_CHARGES       NUMERIC,
    PAYMENT_DATE       DATE_TEXT
);

-- The value of the goods in store, one row per day.
CREATE TABLE MONTHLY_STATEMENT (
    ST_ID        INTEGER,
    ST_DATE      DATE_TEXT,
    OP_BAL       NUMERIC,
    DEPOSIT_AMT  NUMERIC,
    DELIVERY_AMT NUMERIC,
    CLOSING_BAL  NUMERIC
);
