-- The project database, project.db in the project folder beside the floor drawings.
-- Run once, in one transaction, when a project is opened for the first time.
-- user_version is the schema version; a project of a later version is not opened.

CREATE TABLE floor (
    floor_id   INTEGER PRIMARY KEY,
    floor_name TEXT NOT NULL,
    dwg_name   TEXT NOT NULL,     -- the floor drawing's file name, without a folder
    sort_index INTEGER NOT NULL   -- position in the sorted floor list
);

-- Layers, colours and display of each component type. Rows of floor -1000 hold the
-- values of every floor; a floor's own row overrides them for that floor.
CREATE TABLE layer_info (
    floor_id      INTEGER NOT NULL,
    com_type      INTEGER NOT NULL,
    layer_name    TEXT    NOT NULL DEFAULT '',
    color         INTEGER NOT NULL DEFAULT 0,
    show_type     INTEGER NOT NULL DEFAULT 15,  -- 1 centre line, 2 edge, 4 text, 8 fill
    show_size     INTEGER NOT NULL DEFAULT 0,   -- nonzero: sizes are annotated
    layer_name_3d TEXT    NOT NULL DEFAULT '',
    color_3d      INTEGER NOT NULL DEFAULT 0,
    text          TEXT    NOT NULL DEFAULT '',
    value         INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (floor_id, com_type)
);

CREATE TABLE component (
    com_id   INTEGER PRIMARY KEY,
    com_type INTEGER NOT NULL,
    com_name TEXT    NOT NULL DEFAULT '',
    floor_id INTEGER NOT NULL DEFAULT 0,  -- the floor it was drawn on, 0 for none
    shape    TEXT    NOT NULL DEFAULT ''  -- JSON shape description, '' for none
);

CREATE TABLE vector_parm (
    com_id     INTEGER NOT NULL REFERENCES component (com_id) ON DELETE CASCADE,
    seq        INTEGER NOT NULL,  -- order of the parameters of one component
    parm_name  TEXT    NOT NULL,
    parm_value TEXT    NOT NULL,
    PRIMARY KEY (com_id, seq)
);

-- Project settings by name; values keep the type they were stored with.
CREATE TABLE project_var (
    name  TEXT PRIMARY KEY,
    value NOT NULL
);

PRAGMA user_version = 1;
