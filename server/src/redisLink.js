// ioredis prints every failed reconnection with its stack, for each of the server's connections,
// every few seconds while Redis is away. One line when Redis is first lost and one when every
// connection has it back say the same.
export function logRedisLink(connections) {
  const lost = new Set();
  for (const connection of connections) {
    connection.on("error", (e) => {
      if (lost.size === 0) console.error(`room server lost Redis: ${e.message}`);
      lost.add(connection);
    });
    connection.on("ready", () => {
      if (lost.delete(connection) && lost.size === 0) console.log("room server has Redis again");
    });
  }
}
