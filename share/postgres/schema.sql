-- The shared leaderboard and play history of Numbrook on a PostgreSQL server.
--
-- Load it once, as the database's owner, into an empty database:
--   psql -v ON_ERROR_STOP=1 -d numbrook -f schema.sql
-- then give each game login the role numbrook_game:
--   CREATE ROLE classroom LOGIN PASSWORD '...' IN ROLE numbrook_game;
--
-- The game may only add scores and rounds, read the leaderboard (every player's scores, without the
-- machines they came from) and read back the rounds of its own machine: each copy names its machine
-- (a random 128-bit id kept in its local database, never shown) in the session setting numbrook.machine,
-- and row-level security keeps the rounds of other machines out of its sight and its inserts to its own.

BEGIN;

CREATE TABLE numbrook_schema (version integer NOT NULL);
-- The version the program speaks: a server with another one is reported by the game, not written to.
INSERT INTO numbrook_schema VALUES (1);

CREATE TABLE scores (
  id          text PRIMARY KEY CHECK (id ~ '^[0-9a-f]{32}$'),
  machine     text NOT NULL CHECK (machine ~ '^[0-9a-f]{32}$'),
  player      text NOT NULL CHECK (char_length(player) BETWEEN 1 AND 16),
  board       text NOT NULL CHECK (char_length(board) BETWEEN 1 AND 200),
  score       bigint NOT NULL,
  sent_at     text NOT NULL CHECK (char_length(sent_at) <= 40),
  received_at timestamptz NOT NULL DEFAULT clock_timestamp()
);
CREATE INDEX scores_ranking ON scores (board, score DESC, received_at, id);

CREATE TABLE rounds (
  id              text PRIMARY KEY CHECK (id ~ '^[0-9a-f]{32}$'),
  machine         text NOT NULL CHECK (machine ~ '^[0-9a-f]{32}$'),
  player          text NOT NULL CHECK (char_length(player) BETWEEN 1 AND 16),
  game            text NOT NULL CHECK (char_length(game) BETWEEN 1 AND 40),
  mode            text NOT NULL CHECK (char_length(mode) BETWEEN 1 AND 200),
  score           bigint NOT NULL,
  seconds         double precision NOT NULL,
  played_at       bigint NOT NULL,  -- milliseconds since 1970, UTC
  abandoned       boolean NOT NULL,
  fewer_is_better boolean NOT NULL,
  received_at     timestamptz NOT NULL DEFAULT clock_timestamp()
);
CREATE INDEX rounds_of_machine ON rounds (machine, played_at);

-- The view runs with its owner's rights, so it reads every score though the game cannot read the table.
CREATE VIEW leaderboard AS SELECT id, player, board, score, sent_at, received_at FROM scores;

DO $$ BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'numbrook_game') THEN
    CREATE ROLE numbrook_game NOLOGIN;
  END IF;
END $$;

REVOKE ALL ON numbrook_schema, scores, rounds, leaderboard FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO numbrook_game;
GRANT SELECT ON numbrook_schema TO numbrook_game;
GRANT SELECT ON leaderboard TO numbrook_game;
GRANT INSERT ON scores TO numbrook_game;
GRANT INSERT, SELECT ON rounds TO numbrook_game;

ALTER TABLE scores ENABLE ROW LEVEL SECURITY;
ALTER TABLE rounds ENABLE ROW LEVEL SECURITY;
CREATE POLICY own_scores ON scores FOR INSERT TO numbrook_game
  WITH CHECK (machine = current_setting('numbrook.machine', true));
CREATE POLICY own_rounds_added ON rounds FOR INSERT TO numbrook_game
  WITH CHECK (machine = current_setting('numbrook.machine', true));
CREATE POLICY own_rounds_read ON rounds FOR SELECT TO numbrook_game
  USING (machine = current_setting('numbrook.machine', true));

COMMIT;
