// Starts an in-memory dynalite on 127.0.0.1 only, on the port given as the first argument.
'use strict'
const dynalite = require('dynalite')

const port = Number(process.argv[2])
if (!Number.isInteger(port) || port <= 0) {
  console.error('usage: node dynalite-loopback.js PORT')
  process.exit(2)
}
const server = dynalite({ createTableMs: 0, deleteTableMs: 0, updateTableMs: 0 })
server.listen(port, '127.0.0.1')
process.on('SIGTERM', () => process.exit(0))
