-- The servers' addresses. A content package may replace this file.
return {
	-- The game server, without a trailing "/".
	GAME_LOGIN_SERVER_PORT = "http://127.0.0.1:8080",
	-- The image server; a file name is appended.
	GAME_RESOURCES_SERVER_PORT = "http://127.0.0.1:8000/brenvale/images/",
	GAME_VERSION_FILE_PORT = "http://127.0.0.1:8000/brenvale/version.json",
	GAME_SERVER_PORT_WEBSOCKET = "ws://127.0.0.1:8000/ws",
	-- What the download test scene fetches.
	TEST_TEXT_URL = "http://127.0.0.1:8000/version.json",
	TEST_FILE_URL = "http://127.0.0.1:8000/xxxx.zip",
}
